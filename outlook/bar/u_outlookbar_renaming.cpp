// Renaming the navigation bar's groups and items where they stand.
#include <QScopedValueRollback>

#include "foundation/windows/w_master.h"
#include "outlook/bar/u_outlookbar.h"
#include "runtime/ui/units.h"

namespace {

constexpr int edit_box_margin = 8;

dw::property on_current_row(int there, int elsewhere) {
  return dw::computed_by(QString("if(getrow() = currentrow(), %1, %2)").arg(there).arg(elsewhere));
}

}  // namespace

int u_outlookbar::ue_renamegroup() {
  w_master* holder = of_getparentwindow();
  if (is_currentgroup.isEmpty() || !holder) return success;
  close_edit_box();
  QRect place = ui::pixels(
      {edit_box_margin, edit_box_margin, ui::place_of(this).width - 2 * edit_box_margin, ii_height_factor});
  if (const int group = group_number(&str_group::s_group_name, is_currentgroup))
    place.moveTop(object_rect(0, istr_groups[group - 1].s_static_text).center().y() - place.height() / 2);

  iuo_sle = new u_pop_sle(holder);
  iuo_sle->setGeometry(place.translated(viewport()->mapTo(holder, QPoint())));
  iuo_sle->of_setparent(this);
  iuo_sle->setText(is_currentgroup);
  iuo_sle->selectAll();
  iuo_sle->show();
  iuo_sle->setFocus();
  return success;
}

int u_outlookbar::ue_renameitem() {
  setrow(il_mouse_down_row);
  set_edit_mode(true);
  setcolumn("item_name");
  setFocus();
  return success;
}

int u_outlookbar::ue_editfinish() {
  if (ib_edit_mode) return ue_editcancel();  // the control stores the text
  if (!iuo_sle) return no_action;
  const QString name = iuo_sle->text();
  close_edit_box();
  const int group = group_number(&str_group::s_group_name, is_currentgroup);
  if (name.isEmpty() || group == 0) return no_action;
  rename_group(group, name);
  return success;
}

int u_outlookbar::ue_editcancel() {
  if (!ib_edit_mode) return close_edit_box();
  set_edit_mode(false);
  return success;
}

void u_outlookbar::rename_group(int group, const QString& name) {
  const QScopedValueRollback guard(arranging_, true);
  const QString old_name = std::exchange(istr_groups[group - 1].s_group_name, name);
  setfilter({});
  for (int row = 1; row <= rowcount(); ++row) {
    if (getitemstring(row, "group_name") == old_name) setitem(row, "group_name", name);
  }
  of_slide(ii_current_group);
}

int u_outlookbar::close_edit_box() {
  u_pop_sle* edit_box = std::exchange(iuo_sle, nullptr);
  if (!edit_box) return no_action;
  edit_box->ib_notify = true;
  if (edit_box->hasFocus()) setFocus();
  edit_box->hide();
  edit_box->deleteLater();  // its own key event may be running
  return success;
}

void u_outlookbar::set_edit_mode(bool on) {
  ib_edit_mode = on;
  dw::object& text = modify("item_name");
  text.tab_sequence = on ? 10 : 0;
  text.look.border = on ? on_current_row(dw::border::lowered, dw::border::none) : dw::border::none;
  text.look.background = on ? on_current_row(colors::window, colors::transparent) : colors::transparent;
  text.look.color = on ? on_current_row(colors::window_text, colors::white) : colors::white;
}

// Outside a rename Enter acts as Tab.
void u_outlookbar::ue_keyenter() {
  if (!ib_edit_mode) {
    focusNextChild();
    return;
  }
  accepttext();
  set_edit_mode(false);
}

void u_outlookbar::ue_keyescape() { ue_editcancel(); }

int u_outlookbar::itemchanged(int /*row*/, const QString& /*column*/, const scalar& data) {
  set_edit_mode(false);
  return data.to_string().isEmpty() ? refuse : allow;
}

// What was typed has been accepted by now.
int u_outlookbar::rowfocuschanging(int /*currentrow*/, int /*newrow*/) {
  if (ib_edit_mode) ue_editfinish();
  return allow;
}
