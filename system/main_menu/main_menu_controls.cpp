/*
 * Turns the user's actions in the tree, the list and the bar into calls of the handler that the
 * window passed in, with the label of what was picked. The tree and the list report a click or
 * double click directly. The bar reports a change of row, unless it is being arranged or a choice
 * is posted; a posted choice is reported once, after the current event.
 */
#include "system/main_menu/main_menu_controls.h"

#include "runtime/core/events.h"
#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"

namespace main_menu {
namespace {

constexpr int bar_color = colors::rgb(0x2f, 0x3b, 0x4c);
constexpr int list_margin = 10;

}  // namespace

folder_tree::folder_tree(QWidget* parent, const box& place, pick_handler on_pick)
    : treeview(parent, place), on_pick_(std::move(on_pick)) {
  setpictures(ui::strip_icons());
}

void folder_tree::clicked(int handle) {
  if (const auto item = getitem(handle)) on_pick_(item->label);
}

contents_list::contents_list(QWidget* parent, const box& place, pick_handler on_pick)
    : listview(parent, place), on_pick_(std::move(on_pick)) {
  QPalette tints = palette();
  tints.setColor(QPalette::Highlight, ui::color_of(colors::pale_selection));
  tints.setColor(QPalette::HighlightedText, ui::color_of(colors::window_text));
  // The call above set the highlighted text for every colour group, the disabled one included.
  // This gives a disabled list its usual disabled text colour back.
  tints.setColor(QPalette::Disabled, QPalette::HighlightedText,
                 tints.color(QPalette::Disabled, QPalette::Text));
  setPalette(tints);
  // A scroll area keeps no margins, so a broad frame in the ground's colour stands in for them.
  setForegroundRole(QPalette::Base);
  setFrameStyle(int{Box} | int{Plain});
  setLineWidth(ui::scaled(list_margin));
  setFont(ui::font_of({.points = 11}));
  setpictures(ui::strip_icons());
  addcolumn("Menu", 1000);
  addcolumn("Description", 3000);
}

void contents_list::doubleclicked(int index) {
  if (const QString picked = label(index); !picked.isEmpty()) on_pick_(picked);
}

navigation_bar::navigation_bar(QWidget* parent, const box& place, pick_handler on_pick)
    : u_outlookbar(parent, place), on_pick_(std::move(on_pick)) {
  // The bar is the window's chief means of getting about, so it is roomier and darker than its class.
  modify().color = bar_color;
  modify("item_name").look.font = {.points = 9};
  button_font = {.points = 9, .bold = true};
  ii_height_factor = 124;
  ii_detail_factor = 44;
  of_seticonsize(16, 32);
  of_addsmallpicture("globe16.bmp");
  of_addlargepicture("globe32.bmp");
  ue_seticonview(large_icon);
}

navigation_bar::choice navigation_bar::of_getchoice() const {
  return {of_getgrouptext(of_getcurrentgroup()).value_or(""), getitem(getrow(), "item_name").to_string()};
}

void navigation_bar::of_postchoice(const choice& wanted) {
  // The flag stays set until the posted step runs. A group change reported meanwhile calls
  // `of_postchoice()` again and returns here, so the wanted item is not replaced by the first one.
  if (std::exchange(choice_posted_, true)) return;
  for (int group = 1; !wanted.group.isEmpty() && group <= of_getgroupcount(); ++group) {
    if (of_getgrouptext(group) == wanted.group) of_slide(group);
  }
  post(this, [this, item = wanted.item] {
    // An item that is not found gives 0, which becomes row 1. The flag is cleared only after the
    // scroll, so a row change that this causes does not report a pick as well as the call below.
    scrolltorow(std::max(1, findvalue("item_name", item)));
    choice_posted_ = false;
    choose_current_row();
  });
}

void navigation_bar::rowfocuschanged(int currentrow) {
  u_outlookbar::rowfocuschanged(currentrow);
  if (!of_isarranging() && !choice_posted_) choose_current_row();
}

void navigation_bar::choose_current_row() {
  // A group without items has no current row, and nothing is picked.
  if (getrow() == 0) return;
  selectrow(0, false);
  selectrow(getrow(), true);
  on_pick_(getitem(getrow(), "item_name").to_string());
}

}  // namespace main_menu
