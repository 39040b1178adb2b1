// How the navigation bar answers the mouse and the keyboard.
#include <QKeyEvent>
#include <QScrollBar>

#include "outlook/bar/d_outlook_small.h"
#include "outlook/bar/m_outlook.h"
#include "outlook/bar/u_outlookbar.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"

namespace {

constexpr box popup_offset{5, 10};

}  // namespace

u_outlookbar::object_code u_outlookbar::code_of(const dw::hit& at) {
  if (at.name.isEmpty()) return nothing;
  if (at.name.startsWith("st_")) return group_button;
  if (at.name.contains("item")) return item_part;
  if (at.name == "p_scrollup") return scroll_up;
  return at.name == "p_scrolldown" ? scroll_down : other_object;
}

u_outlookbar::object_code u_outlookbar::of_getobjectatpointer() {
  const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
  return viewport()->rect().contains(pointer) ? code_of(hit_test(pointer)) : nothing;
}

// All other rows become flat.
void u_outlookbar::show_item_look(int row, int look) {
  for (int each = 1; each <= rowcount(); ++each) {
    const int wanted = each == row ? look : item_look::flat;
    if (getitemnumber(each, "show_up_picture") != wanted) setitem(each, "show_up_picture", wanted);
  }
}

void u_outlookbar::ue_mousemove(const dw::hit& at) {
  viewport()->setCursor(code_of(at) == group_button ? ui::pointer("hand.cur") : Qt::ArrowCursor);
  if (ib_mouse_down) return show_item_look(at.row == il_mouse_down_row ? at.row : 0, item_look::lowered);
  show_item_look(code_of(at) == item_part ? at.row : 0, item_look::raised);
}

void u_outlookbar::lbuttondown(const dw::hit& at) {
  ib_mouse_down = true;
  if (code_of(at) != item_part) return;
  il_mouse_down_row = at.row;
  show_item_look(at.row, item_look::lowered);
}

void u_outlookbar::lbuttonup(const dw::hit& at) {
  if (at.row > 0 && at.row == il_mouse_down_row) show_item_look(at.row, item_look::raised);
  ib_mouse_down = false;
  il_mouse_down_row = 0;
}

void u_outlookbar::mouseMoveEvent(QMouseEvent* event) { ue_mousemove(hit_test(event->pos())); }

void u_outlookbar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) lbuttondown(hit_test(event->pos()));
  u_dw::mousePressEvent(event);
}

void u_outlookbar::mouseReleaseEvent(QMouseEvent* event) {
  u_dw::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) lbuttonup(hit_test(event->pos()));
}

void u_outlookbar::leaveEvent(QEvent*) { show_item_look(0, item_look::flat); }

// The scroll buttons are worked from here, since the control would first make their row current.
int u_outlookbar::clicked(const dw::hit& at) {
  const object_code code = code_of(at);
  if (code == group_button) of_slide(at.name);
  if (code == scroll_up || code == scroll_down) buttonclicked(at.row, at.name);
  return code == item_part ? allow : refuse;
}

void u_outlookbar::buttonclicked(int /*row*/, const QString& name) {
  const int step = ui::pixels_y(dataobject().detail.height);
  verticalScrollBar()->setValue(verticalScrollBar()->value() + (name == "p_scrollup" ? -step : step));
}

void u_outlookbar::rbuttondown(const dw::hit& at) {
  u_dw::rbuttondown(at);
  ib_mouse_down = false;
  il_mouse_down_row = code_of(at) == item_part ? at.row : 0;
}

void u_outlookbar::rbuttonup(const dw::hit& at) {
  if (!ib_rmbmenu || !of_getparentwindow()) return;
  const bool on_item = code_of(at) == item_part;
  if (!on_item) {
    const int pointed = group_number(&str_group::s_static_text, at.name);
    is_currentgroup = of_getgrouptext(pointed > 0 ? pointed : ii_current_group).value_or("");
  }
  auto* menu = new m_outlook(this);
  menu->of_popup(on_item ? menu->m_item : menu->m_view,
                 viewport()->mapToGlobal(at.position) + ui::pixels(popup_offset).topLeft());
}

void u_outlookbar::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return ue_keyenter();
  if (key == Qt::Key_Escape && ib_edit_mode) return ue_keyescape();
  if (key == Qt::Key_Left && !ib_edit_mode) return of_slide(ii_current_group - 1);
  if (key == Qt::Key_Right && !ib_edit_mode) return of_slide(ii_current_group + 1);
  u_dw::keyPressEvent(event);
}
