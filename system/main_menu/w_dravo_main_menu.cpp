// The life and the layout of the main menu window.
#include "system/main_menu/w_dravo_main_menu.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"
#include "system/main_menu/d_menu.h"
#include "system/main_menu/m_pos_main_menu.h"

namespace {

using side = u_st_splitbar::side;
using viewstyle = ui::listview::viewstyle;

constexpr box designed{0, 0, 3200, 1600};
constexpr box bar_place{0, 0, 720, designed.height};
// Each place starts from the edges of its neighbours, so a change to the bar's width carries
// through to the splitter, the caption and the list, within the same designed size.
const box splitter_place{bar_place.right(), 0, 18, designed.height};
const box caption_place{splitter_place.right(), 0, designed.width - splitter_place.right(), 136};
const box contents_place{caption_place.x, caption_place.bottom(), caption_place.width,
                         designed.height - caption_place.bottom()};
constexpr int caption_indent = 8;
constexpr int caption_color = colors::rgb(0x4a, 0x5b, 0x73);

// Ties a view to the text it is saved under and to its menu item. The member pointer names the
// item without a menu at hand; `set_view` applies it to the window's own menu.
struct list_style {
  viewstyle view;
  const char* stored_as;
  ui::menu_item* m_master::* item;
};

// The texts are what the saved setting is compared with, so after changing one, a setting saved
// under the old text is no longer recognised.
constexpr list_style list_styles[] = {
    {viewstyle::largeicon, "ListViewLargeIcon", &m_master::m_largeicon},
    {viewstyle::smallicon, "ListViewSmallIcon", &m_master::m_smallicons},
    {viewstyle::list, "ListViewList", &m_master::m_list},
    {viewstyle::report, "ListViewReport", &m_master::m_details},
};

const list_style& style_of(viewstyle view) {
  // The result is used without a test for the end, so every view that the list can have needs a
  // row in the table.
  return *std::ranges::find(list_styles, view, &list_style::view);
}

}  // namespace

w_dravo_main_menu::w_dravo_main_menu()
    : w_sheet("Main Menu", std::make_unique<m_pos_main_menu>()),
      dw_menu(d_menu),
      st_1(this, {1257, 140, 1211, 80}),
      st_2(this, {23, 140, 1211, 80}, "All Folders"),
      st_3(this, {46, 40, 297, 60}, "Quick Select:", Qt::AlignHCenter),
      st_v1(this, {1234, 140, 23, 1080}),
      tv_1(this, {23, 240, 1211, 980}, [this](const QString& label) { show_folder(label); }),
      lv_1(this, contents_place, [this](const QString& label) { open_member(label); }),
      dw_outlookbar(this, bar_place, [this](const QString& label) { show_bar_item(label); }),
      st_splitter(this, splitter_place),
      st_desc(this, caption_place, " none") {
  ib_disableclosequery = true;
  st_desc.setFont(ui::font_of({.points = 12, .bold = true}));
  st_desc.setIndent(ui::scaled(caption_indent));
  ui::set_colors(&st_desc, colors::window, caption_color);
  // The splitter works on the controls registered with it: the bar on its left, the caption and
  // the list on its right.
  st_splitter.of_register(&dw_outlookbar, side::left);
  st_splitter.of_register(&st_desc, side::right);
  st_splitter.of_register(&lv_1, side::right);
  set_up_covered_controls();
}

// Hidden, they can neither peek out nor take the focus.
void w_dravo_main_menu::set_up_covered_controls() {
  ui::place(&ddplb_functions, {366, 20, 1326, 80});
  ddplb_functions.setEnabled(false);
  st_3.setEnabled(false);
  connect(&ddplb_functions, &QComboBox::textActivated, this, &w_dravo_main_menu::open_member);
  st_v1.of_register(&tv_1, side::left);
  // The list is registered with both splitters, but this one is hidden and gets no mouse, so the
  // user can drag only `st_splitter`.
  st_v1.of_register(&lv_1, side::right);
  st_v1.of_register(&st_2, side::left);
  st_v1.of_register(&st_1, side::right);
  for (QWidget* control : QWidgetList{&st_1, &st_2, &st_3, &st_v1, &tv_1, &ddplb_functions}) control->hide();
}

void w_dravo_main_menu::open() {
  w_sheet::open();
  of_populate_menu();
  // The resize service is given the size for which the places above were designed, not the one
  // that the window has at this moment.
  inv_resize.of_setorigsize(designed.width, designed.height);
  inv_resize.of_register(&dw_outlookbar, resize_rules::scale_to_bottom);
  inv_resize.of_register(&st_splitter, resize_rules::scale_to_bottom);
  inv_resize.of_register(&st_desc, resize_rules::scale_to_right);
  inv_resize.of_register(&lv_1, resize_rules::scale_to_right_and_bottom);
}

void w_dravo_main_menu::of_init() {
  const auto* saved = std::ranges::find(list_styles, gnv_app->of_getlistviewstyle(), &list_style::stored_as);
  // A setting that matches no row leaves the list's view as it is. `set_view` is called even then,
  // so that the menu item of that view gets its check mark.
  set_view(saved == std::end(list_styles) ? lv_1.view() : saved->view);
}

// Changes the view and the check mark together, so the menu shows the view in use; the items'
// action group unchecks the previous one.
void w_dravo_main_menu::set_view(viewstyle view) {
  lv_1.setview(view);
  (menuid().*style_of(view).item)->setChecked(true);
}

// Saves the view under the text that `of_init` looks for.
void w_dravo_main_menu::closed() { gnv_app->of_setlistviewstyle(style_of(lv_1.view()).stored_as); }

void w_dravo_main_menu::activate() {
  gnv_app->of_setframe(gnv_app->iw_current_frame);
  enable_close(false);
  // While another sheet holds the window disabled, its own commands would reach no one.
  for (ui::menu_item* item : menuid().items()) {
    // Goes by the window's state at each activation, so the commands come back when it is
    // activated enabled. Items whose message this window does not handle are left alone.
    if (of_handles(item->message)) item->setEnabled(isEnabled());
  }
}

// The window's menu and the frame's each have a close item of their own, so both are set to keep
// them alike.
void w_dravo_main_menu::enable_close(bool enabled) {
  menuid().m_close->setEnabled(enabled);
  gnv_app->iw_current_frame->menuid().m_close->setEnabled(enabled);
}
