/*
 * Defines two read-only layouts over the category table, which differ in whether the long
 * description is fetched and shown. Neither names a table to update.
 */
#include "exam/lists/d_list_category.h"

using namespace dw;

// Each heading shares its left edge and width with the column below it, so a change to one needs
// the same change to the other. The last column has width 0 and is marked as filling.
const definition d_list_category{
    .select = "SELECT category_id, short_desc FROM category",
    .columns = {{"category_id", number}, {"short_desc", text(30)}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("category_id", "Category Id", {9, 8, 290, 68}),
                           heading("short_desc", "Short Desc", {320, 8, 0, 68}).filling()}},
    .detail = {.height = 76,
               .objects = {column("category_id", {9, 4, 290, 68}),
                           column("short_desc", {320, 4, 0, 68}).filling()}},
};

// The middle column has a fixed width here: it starts at 320 and is 460 wide, so it ends at 780,
// 20 short of the description at 800.
const definition d_list_category_full{
    .select = "SELECT category_id, short_desc, category_desc FROM category",
    .columns = {{"category_id", number}, {"short_desc", text(30)}, {"category_desc", text(255)}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("category_id", "Category Id", {9, 8, 290, 68}),
                           heading("short_desc", "Short Desc", {320, 8, 460, 68}),
                           heading("category_desc", "Category Description", {800, 8, 0, 68}).filling()}},
    .detail = {.height = 76,
               .objects = {column("category_id", {9, 4, 290, 68}), column("short_desc", {320, 4, 460, 68}),
                           column("category_desc", {800, 4, 0, 68}).filling()}},
};
