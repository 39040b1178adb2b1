/*
 * Puts the pet list on the first page of a tab control inside a sheet. Opening the sheet retrieves
 * the rows through pfc_reset, and ue_new adds a row to that same list. Setting locked makes the
 * tab refuse page changes.
 */
#pragma once

#include "foundation/controls/u_tab.h"
#include "foundation/datawindow/u_dw.h"
#include "foundation/windows/w_sheet.h"

// A small sheet that uses what the foundation offers, and notes the events that it gets.

class pet_list : public u_dw {
  Q_OBJECT

 public:
  explicit pet_list(QWidget* parent);

  Q_INVOKABLE int ue_delete() { return pfc_deleterow(); }
  int itemchanged(int row, const QString& column, const scalar& data) override;
  void buttonclicked(int row, const QString& name) override;
  int pfc_preupdate() override;

  QStringList events;
};

class pet_tab : public u_tab {
 public:
  using u_tab::u_tab;

  int selectionchanging(int, int) override { return locked ? refuse : allow; }

  ui::tabpage list_page{*this, "List"};
  ui::tabpage other_page{*this, "Other"};
  // Keep this after list_page, its parent: it is then destroyed first, and the page never tries to
  // delete a member as its child.
  pet_list list{&list_page};
  bool locked = false;
};

class w_pets : public w_sheet {
  Q_OBJECT

 public:
  w_pets() : w_sheet("Pets") {}

  Q_INVOKABLE int pfc_reset() { return tab.list.retrieve(); }
  Q_INVOKABLE void ue_new() { tab.list.pfc_addrow(); }

  pet_tab tab{this, {0, 0, 3400, 1600}};

 private:
  void pfc_postopen() override { pfc_reset(); }
};
