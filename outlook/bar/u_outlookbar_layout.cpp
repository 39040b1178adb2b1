// Where the navigation bar puts its group buttons, its items and its scroll buttons.
#include "outlook/bar/u_outlookbar.h"
#include "runtime/core/events.h"
#include "runtime/sql/text.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace {

constexpr int side_margin = 18;
constexpr int button_gap = 15;
constexpr int first_button_y = 8;
constexpr int header_padding = 12;
constexpr int scroll_button_room = 80;  // at the top of the footer
constexpr int scroll_button_margin = 40;
constexpr int widest_ignored_width = 683;

}  // namespace

// The groups up to the open one stand in the header, and the rest in the footer.
void u_outlookbar::lay_out_buttons() {
  dw::definition& layout = modify();
  layout.header.objects.clear();
  std::erase_if(layout.footer.objects, [](const dw::object& each) { return each.name != "p_scrolldown"; });
  int header_taken = 0;
  int footer_taken = scroll_button_room;
  for (int group = 1; const auto& [name, button] : istr_groups) {
    const bool in_header = group++ <= ii_current_group;
    int& taken = in_header ? header_taken : footer_taken;
    // A computed field, unlike a label, shortens a name that does not fit.
    (in_header ? layout.header : layout.footer)
        .objects.push_back(
            dw::compute(button, sql::literal(name),
                        {side_margin, taken + first_button_y, 1, ii_height_factor - button_gap})
                .filling()
                .centered()
                .font(button_font)
                .color(colors::black)
                .background(colors::button_face)
                .bordered(dw::border::raised));
    taken += ii_height_factor;
  }
  layout.header.height = header_taken + header_padding;
  layout.footer.height = footer_taken;
}

int u_outlookbar::of_seticonsize(int ai_small, int ai_large) {
  if (ai_small == 0 && ai_large == 0) return no_action;
  if (ai_small < 0 || ai_large < 0) return failure;
  if (ai_small > 0) ii_smalliconsize = ai_small;
  if (ai_large > 0) ii_largeiconsize = ai_large;
  return success;
}

int u_outlookbar::ue_seticonview(int ai_iconview) {
  if (ai_iconview == ii_iconview) return no_action;
  ii_iconview = ai_iconview;
  shown_icon_size_ = ii_iconview == large_icon ? ii_largeiconsize : ii_smalliconsize;
  lay_out_items();
  return success;
}

void u_outlookbar::lay_out_items() {
  const bool large = ii_iconview == large_icon;
  const int width = ui::units_x(ui::scaled(shown_icon_size_));
  const int height = ui::units_y(ui::scaled(shown_icon_size_));
  const int line = describe("item_name").place.height;
  const int top = ii_detail_factor;
  const box picture{large ? (ui::place_of(this).width - width) / 2 : side_margin, top, width, height};
  const box caption = large ? box{side_margin, picture.bottom() + top / 2, 1, line}
                            : box{picture.right() + top, top + (height - line) / 2, 1, line};

  modify("large_picture_item").place = picture;
  modify("large_picture_item").look.visible = large;
  modify("small_picture_item").place = picture;
  modify("small_picture_item").look.visible = !large;
  // It bridges the gap, so that the pointer stays on the item between picture and caption.
  modify("spacer_item").place = large ? box{picture.x, picture.bottom(), width, caption.y - picture.bottom()}
                                      : box{picture.right(), top, caption.x - picture.right(), height};
  dw::object& text = modify("item_name");
  text.place = caption;
  text.look.align = large ? dw::alignment::center : dw::alignment::left;
  text.look.wraps = text.look.grows = large;
  modify().detail.height = large ? caption.bottom() + top / 2 : picture.bottom() + top;
}

void u_outlookbar::of_setscrollbuttons() {
  const int x = ui::place_of(this).width - describe("p_scrollup").place.width - scroll_button_margin;
  modify("p_scrollup").place.x = x;
  modify("p_scrolldown").place.x = x;
}

void u_outlookbar::of_resize(int ai_width, int ai_height) {
  resize(ai_width > widest_ignored_width ? ui::pixels_x(ai_width) : width(), ui::pixels_y(ai_height));
}

void u_outlookbar::resizeEvent(QResizeEvent* event) {
  u_dw::resizeEvent(event);
  of_setscrollbuttons();
  lay_out_items();
}

void u_outlookbar::changed(change what) {
  u_dw::changed(what);
  update_scroll_buttons_soon();
}

void u_outlookbar::scrollContentsBy(int dx, int dy) {
  u_dw::scrollContentsBy(dx, dy);
  update_scroll_buttons_soon();
}

void u_outlookbar::update_scroll_buttons_soon() {
  if (!std::exchange(scroll_buttons_stale_, true)) post(this, [this] { update_scroll_buttons(); });
}

// Each shows while items lie beyond it. The upper one stands on the first item whose top is in view.
void u_outlookbar::update_scroll_buttons() {
  int first = firstrowonpage();
  if (first < rowcount() && row_rect(first).top() < ui::pixels_y(dataobject().header.height)) ++first;
  const bool more_below = lastrowonpage() < rowcount();
  modify("p_scrollup").look.visible =
      first > 1 ? dw::computed_by(QString("if(getrow() = %1, 1, 0)").arg(first)) : false;
  modify("p_scrolldown").look.visible = more_below;
  scroll_buttons_stale_ = false;
}
