/*
 * Defines the layouts for choosing a lookup code and editing its values. The drop-down list offers
 * just the codes whose display is 'Y', while the master layout reads them all. The values are read
 * without a condition too, so showing those of a single code is left to the link between master
 * and grid.
 */
#include "dravo/lookup/datawindows.h"

using namespace dw;

namespace {

// Wider than the field, because the list needs room for a second column: the description starts at
// 840, and the field itself is only 900 wide.
constexpr int list_width_percent = 250;

const definition d_list_lookup_codes{
    .select = "SELECT lookup_code, description FROM lookup_codes WHERE display = 'Y'",
    .columns = {{"lookup_code", text(20)}, {"description", text(100)}},
    .sort = "lookup_code A",
    .detail = {.height = 76,
               .objects = {column("lookup_code", {14, 4, 800, 68}),
                           column("description", {840, 4, 0, 68}).filling()}},
};

}  // namespace

// Has neither SELECT nor update table, so its row must be inserted by the code that uses it. The
// list shows and stores the same column, so the text seen is the code itself.
const definition d_emaint_lookup_code_arg{
    .columns = {{"lookup_code", text(20)}},
    .style = presentation::form,
    .detail = {.height = 96,
               .objects =
                   {
                       label("Lookup Code:", {0, 8, 360, 80}),
                       column("lookup_code", {370, 8, 900, 80})
                           .field(10)
                           .edited_as(dropdown(d_list_lookup_codes, "lookup_code", "lookup_code",
                                               list_width_percent)),
                   }},
};

const definition d_emaint_lookup_code_arg_hide{
    .select = "SELECT lookup_code, description FROM lookup_codes",
    .columns = {{"lookup_code", text(20)}, {"description", text(100)}},
    .update = {"lookup_codes", {"lookup_code"}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("lookup_code", "Drop Down", {9, 8, 900, 68}),
                           heading("description", "Description", {930, 8, 900, 68})}},
    .detail = {.height = 76,
               .objects = {column("lookup_code", {9, 4, 900, 68}),
                           column("description", {930, 4, 0, 68}).filling()}},
};

// The key is the pair of value and code, so "A" may stand under two codes as two rows. lookup_code
// has no place in the detail band but must stay in the SELECT and the columns, since the key and
// the link to the master rest on it.
const definition d_emaint_lookup_code{
    .select = "SELECT lookup_value, lookup_code, description FROM lookup_values",
    .columns = {{.name = "lookup_value", .type = text(20), .required = true},
                {"lookup_code", text(20)},
                {"description", text(100)}},
    .update = {"lookup_values", {"lookup_value", "lookup_code"}},
    .sort = "lookup_value A",
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("lookup_value", "Lookup Value", {9, 8, 900, 68}),
                           heading("description", "Description", {930, 8, 900, 68})}},
    .detail = {.height = 88,
               .objects = {column("lookup_value", {9, 4, 900, 80}).field(10),
                           column("description", {930, 4, 0, 80}).field(20).filling()}},
};
