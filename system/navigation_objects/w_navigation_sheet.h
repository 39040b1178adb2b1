#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_st_splitbar.h"
#include "foundation/windows/w_sheet.h"

class w_dravo_main_menu;

// The standard menu without the Edit menu and the toolbar switch.
class m_navigation_sheet : public m_master {
 public:
  m_navigation_sheet();
};

// What the sheets that change the navigation share: two captioned panes with a split bar between them, and
// the main menu, which is disabled while the sheet is open and shows the changes when it closes.
class w_navigation_sheet : public w_sheet {
  class split_bar : public u_st_splitbar {
   public:
    split_bar(w_navigation_sheet& sheet, const box& place) : u_st_splitbar(&sheet, place), sheet_(sheet) {}
    void moved() override { sheet_.bar_moved(); }

   private:
    w_navigation_sheet& sheet_;
  };

 public:
  u_st st_2;  // over the left pane
  u_st st_1;  // over the right pane
  split_bar st_v1;

 protected:
  // `top` is where the captions stand.
  w_navigation_sheet(const QString& title, std::unique_ptr<m_navigation_sheet> menu, int top);

  box left_pane() const;
  box right_pane() const;
  // The left pane keeps its width and grows downwards.
  void of_setpanes(QWidget& left, QWidget& right, resize_rule right_rule);
  virtual void bar_moved() {}

  void open() override;
  void closed() override;

 private:
  int top_;
  QPointer<w_dravo_main_menu> iw_menu;
};
