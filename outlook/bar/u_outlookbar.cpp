// The groups and items of the navigation bar.
#include "outlook/bar/u_outlookbar.h"

#include <QScopedValueRollback>

#include <algorithm>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "outlook/bar/d_outlook_small.h"
#include "runtime/core/events.h"
#include "runtime/sql/text.h"
#include "runtime/ui/dialogs.h"

namespace {

const QString new_group_name = "New Group";

// Gives the picture's number, counted from 1. Names are compared and kept in lower case, so adding
// "Folder.bmp" after "folder.bmp" gives the number of the first.
int add_picture(QStringList& list, const QString& name) {
  if (!list.contains(name.toLower())) list << name.toLower();
  return static_cast<int>(list.indexOf(name.toLower())) + 1;
}

}  // namespace

u_outlookbar::u_outlookbar(QWidget* parent, const box& place) : u_dw(parent, place, d_outlook_small) {
  // Keeps the bar out of w_master::pending_controls, so its rows are neither saved nor asked about
  // on closing.
  of_setupdateable(false);
  ib_rmbfocuschange = false;
  setFrameShape(NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Without tracking, Qt reports mouse moves only while a button is held down.
  viewport()->setMouseTracking(true);
  of_setscrollbuttons();
}

// The first group with that name or that button, or 0.
int u_outlookbar::group_number(QString str_group::* field, const QString& value) const {
  const auto found = std::ranges::find(istr_groups, value, field);
  return found == istr_groups.end() ? 0 : static_cast<int>(found - istr_groups.begin()) + 1;
}

std::optional<QString> u_outlookbar::of_getgrouptext(int ai_index) const {
  if (ai_index < 1 || ai_index > of_getgroupcount()) return std::nullopt;
  return istr_groups[ai_index - 1].s_group_name;
}

int u_outlookbar::of_insertgroup(const QString& as_group_name) {
  // The number goes on counting after a deletion: with st_1 to st_3 made and st_2 deleted, the
  // next button is st_4.
  istr_groups.push_back({as_group_name, "st_" + QString::number(++last_button_number_)});
  // The first group becomes the current one. Otherwise the current group is slid to again, which
  // lays out the buttons with the new one among them.
  of_slide(of_getgroupcount() == 1 ? 1 : ii_current_group);
  return of_getgroupcount();
}

int u_outlookbar::of_deletegroup(int ai_index) {
  const auto name = of_getgrouptext(ai_index);
  if (!name) return failure;
  const QScopedValueRollback guard(arranging_, true);
  // Shows just this group's rows, so that the loop and the discarding below touch no others.
  show_items_of(*name);
  // The keys are read from the rows, so the data must go before the rows do.
  for (int row = 1; row <= rowcount(); ++row) ia_data.erase(getitem(row, "data_key").to_int());
  if (rowcount() > 0) rowsdiscard(1, rowcount());
  istr_groups.erase(istr_groups.begin() + (ai_index - 1));

  if (istr_groups.empty()) {
    // With no group left of_slide would return at once, so the buttons are laid out here.
    lay_out_buttons();
  } else if (ai_index == 1) {
    of_slide(1);
  } else {
    // With group 3 current, deleting group 4 stays at 3. Deleting group 2 goes to 2, the new
    // number of the same group, and deleting group 3 itself goes to its neighbour at 2.
    of_slide(ai_index > ii_current_group ? ii_current_group : ii_current_group - 1);
  }
  return success;
}

void u_outlookbar::of_slide(int ai_group_to_slide) {
  const auto name = of_getgrouptext(ai_group_to_slide);
  if (!name) return;
  // Ends an edit while the row it belongs to is still showing.
  if (ib_edit_mode) ue_editcancel();
  const bool is_another = std::exchange(ii_current_group, ai_group_to_slide) != ai_group_to_slide;
  lay_out_buttons();
  show_items_of(*name);
  // Posted, so that ue_groupchanged runs after the buttons and rows are in place and the caller
  // has returned.
  if (is_another) post(this, [this, ai_group_to_slide] { ue_groupchanged(ai_group_to_slide); });
}

void u_outlookbar::of_slide(const QString& as_group_name) {
  // Searches by the button's name, such as st_2, and not by the group's. An unknown name gives 0,
  // which of_slide ignores.
  const int group = group_number(&str_group::s_static_text, as_group_name);
  if (group != ii_current_group) of_slide(group);
}

void u_outlookbar::show_items_of(const QString& group_name) {
  // The guard puts back the former value, so within of_deletegroup the flag stays set after this
  // returns.
  const QScopedValueRollback guard(arranging_, true);
  // Quoting the name keeps an apostrophe in it from ending the string early.
  setfilter("group_name = " + sql::literal(group_name));
  sort();
}

int u_outlookbar::ue_addgroup() {
  of_insertgroup(new_group_name);
  is_currentgroup = new_group_name;
  return ue_renamegroup();
}

int u_outlookbar::ue_deletegroup() {
  if (is_currentgroup.isEmpty()) return failure;
  const int group = group_number(&str_group::s_group_name, is_currentgroup);
  if (group == 0) return no_action;
  const int answer =
      messagebox(gnv_app->iapp_object.displayname, "Are you sure you want to remove the specified group?",
                 box_icon::exclamation, box_buttons::yes_no);
  // Any answer but Yes is itself the result, so callers may get a reply here as well as success,
  // failure or no_action.
  return answer == reply::yes ? of_deletegroup(group) : answer;
}

int u_outlookbar::of_insertitem(const n_cst_outlookitem& anv_item, const QString& as_group_name) {
  return anv_item.is_item.value_or("").isEmpty() ? failure : add_item(anv_item, as_group_name);
}

int u_outlookbar::of_insertitem(const QString& as_item_name, const QString& as_small_picture,
                                const QString& as_large_picture, const QString& as_group_name) {
  return add_item({as_item_name, as_small_picture, as_large_picture}, as_group_name);
}

int u_outlookbar::of_insertitem(const QString& as_item_name, int ai_small_picture, int ai_large_picture,
                                const QString& as_group_name) {
  // Takes the numbers that of_addsmallpicture and of_addlargepicture give. For a number outside
  // the list, value() gives an empty name.
  return of_insertitem(as_item_name, is_small_imagelist.value(ai_small_picture - 1),
                       is_large_imagelist.value(ai_large_picture - 1), as_group_name);
}

int u_outlookbar::add_item(const n_cst_outlookitem& item, const QString& group_name) {
  const QScopedValueRollback guard(arranging_, true);
  // Counts the rows of all groups, not just those the filter shows.
  const int number = static_cast<int>(rows().all().size()) + 1;
  // Filtering and sorting move rows about, so the caller's data is kept under a key stored in the
  // row and not under the row's number.
  ia_data[++last_data_key_] = item.ia_data;
  appendrow({ii_current_group, group_name, number, item.is_item, item.is_large_image, item.is_small_image,
             item_look::flat, last_data_key_});
  // Hides the new row again if its group is not the one showing.
  filter();
  sort();
  // The item's number, which need not be the row it now stands in.
  return number;
}

int u_outlookbar::of_getitem(int al_row, n_cst_outlookitem& anv_item) const {
  const auto data = ia_data.find(getitem(al_row, "data_key").to_int());
  anv_item = {getitemstring(al_row, "item_name"), getitemstring(al_row, "small_picture_item"),
              getitemstring(al_row, "large_picture_item"), data == ia_data.end() ? QVariant() : data->second};
  // A row without a name is a failure, but anv_item has been overwritten by then.
  return anv_item.is_item ? success : failure;
}

int u_outlookbar::of_setitem(int al_row, const n_cst_outlookitem& anv_item) {
  if (al_row < 1 || !anv_item.is_item) return failure;
  setitem(al_row, "item_name", anv_item.is_item);
  setitem(al_row, "small_picture_item", anv_item.is_small_image);
  setitem(al_row, "large_picture_item", anv_item.is_large_image);
  // Replaces the data even when anv_item carries none; a caller that wants to keep it starts from
  // what of_getitem gave.
  if (const auto key = getitemnumber(al_row, "data_key")) ia_data[*key] = anv_item.ia_data;
  return success;
}

int u_outlookbar::of_addsmallpicture(const QString& as_picture) {
  return add_picture(is_small_imagelist, as_picture);
}

int u_outlookbar::of_addlargepicture(const QString& as_picture) {
  return add_picture(is_large_imagelist, as_picture);
}
