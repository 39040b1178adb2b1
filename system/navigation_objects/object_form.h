#pragma once

#include "foundation/datawindow/u_dw.h"
#include "system/navigation_objects/navigation_object.h"

// The details of one navigation object, on row 1. It refuses to save a key or a label that another object
// has, and when the key changes it takes the object's allocations along.
class object_form : public u_dw {
  Q_OBJECT

 public:
  object_form(QWidget* parent, const box& place);

  // Each drops whatever the form held.
  void of_show(const navigation_object& object);
  void of_start(int menu_id, int parent_id);
  void of_clear();

  // Whether it holds an object that has been started and not saved yet.
  bool of_isnew() const { return getitemstatus(1) == dw::row_status::newmodified; }

  int itemchanged(int row, const QString& column, const scalar& data) override;
  int pfc_validation() override;
  int pfc_update() override;
  int pfc_postupdate() override;

 Q_SIGNALS:
  void became_category();
  void saved();

 private:
  void rename_listing_category(const scalar& label);
  sql::arguments key() const;
  sql::arguments stored_key() const;
  bool another_object_has(const QString& condition, sql::arguments values) const;
  int carry_allocations_along();
};
