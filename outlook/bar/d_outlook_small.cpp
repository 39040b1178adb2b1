/*
 * Describes the bar's rows, one for each item, and how an item is drawn. Sorting by group and then
 * by item number keeps the items in order. The bar appends rows by position, so the order of the
 * columns must match the values in u_outlookbar::add_item.
 */
#include "outlook/bar/d_outlook_small.h"

using namespace dw;

namespace {

// Both pictures take the same place, so one of them is hidden. The border follows item_look:
// lowered (2) gives 5, raised (1) gives 6 and flat gives 0.
object item_picture(const QString& name) {
  return column(name, {23, 12, 91, 80})
      .edited_as(picture_named_by_value())
      .bordered(computed_by("if ( show_up_picture = 2, 5, if ( show_up_picture = 1, 6, 0 ) )"));
}

}  // namespace

// The texts have no width: an item whose group name was cut would belong to no group.
const definition d_outlook_small{
    .columns = {{"group_number", number},
                {"group_name", text()},
                {"item_number", number},
                {"item_name", text()},
                {"large_picture_item", text()},
                {"small_picture_item", text()},
                {"show_up_picture", number},
                {"data_key", number}},
    .sort = "group_number A, item_number A",
    .color = colors::rgb(127, 127, 127),
    .detail = {.height = 108,
               .objects = {label("", {110, 12, 23, 80}).named("spacer_item"),
                           item_picture("large_picture_item").hidden(), item_picture("small_picture_item"),
                           column("item_name", {128, 24, 466, 60}).color(colors::white).filling(),
                           button("p_scrollup", "▲", {613, 12, 73, 60}).hidden()}},
    .footer = {.objects = {button("p_scrolldown", "▼", {613, 0, 73, 60}).hidden()}},
};
