/*
 * Builds the frame that the navigation sheets share: a left and a right pane, a caption over each,
 * and a split bar between them. The constructor places the captions and the bar from one top
 * position. A derived sheet then hands over its two controls through of_setpanes, which ties them
 * to the bar and to resizing. Opening disables the main menu, and closing enables it and fills it
 * again.
 */
#include "system/navigation_objects/w_navigation_sheet.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/ui/units.h"
#include "system/main_menu/w_dravo_main_menu.h"

namespace {

constexpr int design_width = 3400;
constexpr int design_height = 1250;
constexpr int margin = 30;
constexpr int caption_height = 80;
constexpr int pane_offset = 100;  // below the top of its caption

constexpr int left_x = 23;
constexpr int bar_x = 1623;
constexpr int right_x = 1646;

// The bottom edge is fixed, so a lower top gives a shorter box: from 240 the height is 1250 - 30 -
// 240 = 980, which ends at 1220.
box column_from(int x, int right, int top) { return {x, top, right - x, design_height - margin - top}; }

box caption_over(const box& pane) { return {pane.x, pane.y - pane_offset, pane.width, caption_height}; }

}  // namespace

m_navigation_sheet::m_navigation_sheet() {
  for (QAction* item : m_edit->actions()) item->setVisible(false);
  m_toolbars->hide();
}

w_navigation_sheet::w_navigation_sheet(const QString& title, std::unique_ptr<m_navigation_sheet> menu,
                                       int top)
    : w_sheet(title, std::move(menu)),
      st_2(this, {}),
      st_1(this, {}),
      st_v1(*this, column_from(bar_x, right_x, top)),
      top_(top) {
  // The panes are computed from top_, which is initialised after the controls, so the captions can
  // only be placed here. The bar takes the parameter instead.
  ui::place(&st_2, caption_over(left_pane()));
  ui::place(&st_1, caption_over(right_pane()));
  for (u_st* caption : {&st_2, &st_1}) caption->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

box w_navigation_sheet::left_pane() const { return column_from(left_x, bar_x, top_ + pane_offset); }

box w_navigation_sheet::right_pane() const {
  return column_from(right_x, design_width - margin, top_ + pane_offset);
}

void w_navigation_sheet::of_setpanes(QWidget& left, QWidget& right, resize_rule right_rule) {
  st_v1.of_register(&left, u_st_splitbar::side::left);
  st_v1.of_register(&st_2, u_st_splitbar::side::left);
  st_v1.of_register(&right, u_st_splitbar::side::right);
  st_v1.of_register(&st_1, u_st_splitbar::side::right);

  inv_resize.of_setorigsize(design_width, design_height);
  inv_resize.of_register(&left, resize_rules::scale_to_bottom);
  inv_resize.of_register(&st_v1, resize_rules::scale_to_bottom);
  inv_resize.of_register(&right, right_rule);
  inv_resize.of_register(&st_1, resize_rules::scale_to_right);
}

void w_navigation_sheet::open() {
  w_sheet::open();
  iw_menu = qobject_cast<w_dravo_main_menu*>(gnv_app->iw_current_frame->getactivesheet());
  if (iw_menu) iw_menu->setEnabled(false);
}

void w_navigation_sheet::closed() {
  w_sheet::closed();
  // The pointer is null if the active sheet was not the main menu, or if the menu has been
  // destroyed since.
  if (!iw_menu) return;
  iw_menu->setEnabled(true);
  iw_menu->of_populate_menu();
}
