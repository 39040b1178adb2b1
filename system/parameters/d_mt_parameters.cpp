/*
 * Describes the form for the company details: text columns with their lengths, and for each a
 * field with its caption, or one caption for a block of address lines. The helpers take a top
 * position and fix the left edges, so the lines stay aligned and the layout is a list of heights.
 * The address type is chosen from a list read from lookup_values.
 */
#include "system/parameters/d_mt_parameters.h"

using namespace dw;

namespace {

// The user sees `description`, while `lookup_value` is what goes into the `address` column; both
// of those hold 20 characters, so a key fits.
const definition d_list_addrss_type{
    .select = "SELECT lookup_value, description FROM lookup_values WHERE lookup_code = 'ADDRESS'",
    .columns = {{"lookup_value", text(20)}, {"description", text(100)}},
    .sort = "description A",
    .detail = {.height = 76, .objects = {column("description", {14, 4, 0, 68}).filling()}},
};

constexpr int field_left = 760;
constexpr int field_height = 80;
constexpr int narrow = 900;
constexpr int wide = 1900;

object caption(const QString& words, int top) {
  // Captions run from 40 to 40 + 690 = 730, which leaves a gap of 30 before the fields at 760.
  return label(words, {40, top, field_left - 70, field_height}).right_aligned();
}

// The tab order is from top to bottom.
object entry(const QString& name, int top, int width) {
  // The top doubles as the tab number: "acn" at 672 comes before "abn" at 768. Two entries must
  // therefore not share a top, and moving one can change its turn.
  return column(name, {field_left, top, width, field_height}).field(top);
}

// A note stands 84 below the top of its entry: the field at 48 ends at 128 and its note starts at
// 132.
object note(const QString& words, int top) {
  constexpr int muted = colors::rgb(96, 96, 96);
  return label(words, {field_left, top, wide, 64}).color(muted);
}

}  // namespace

// The column names are also used by the settings table of the form, so a rename has to be made in
// both. The last field ends at 1640 + 80 = 1720, within the height of 1780.
const definition d_mt_parameters{
    .columns = {{"address", text(20)},
                {"company", text(22)},
                {"address1", text(50)},
                {"address2", text(50)},
                {"address3", text(50)},
                {"postal_addr1", text(50)},
                {"postal_addr2", text(50)},
                {"postal_addr3", text(50)},
                {"phone", text(20)},
                {"fax", text(20)},
                {"inv_company", text(50)},
                {"ta_company", text(50)},
                {"acn", text(20)},
                {"abn", text(20)}},
    .style = presentation::form,
    .detail = {.height = 1780,
               .objects =
                   {
                       caption("Default Address Type:", 48),
                       entry("address", 48, narrow)
                           .edited_as(dropdown(d_list_addrss_type, "description", "lookup_value")),
                       note("(Select your preferred default address type for display on screens.)", 132),

                       caption("Holding Company:", 240),
                       entry("ta_company", 240, wide),
                       note("(Name of the holding company (if applicable)).", 324),
                       caption("Company/Trading Name:", 408),
                       entry("inv_company", 408, wide),
                       note("(Name of the company or rhe trading company)", 492),
                       caption("Shorten Company Name:", 576),
                       entry("company", 576, narrow),
                       caption("A.C.N:", 672),
                       entry("acn", 672, narrow),
                       caption("A.B.N:", 768),
                       entry("abn", 768, narrow),

                       caption("Phone:", 904),
                       entry("phone", 904, narrow),
                       caption("Fax:", 1000),
                       entry("fax", 1000, narrow),

                       caption("Physical Address:", 1136),
                       entry("address1", 1136, wide),
                       entry("address2", 1228, wide),
                       entry("address3", 1320, wide),

                       caption("Postal Address:", 1456),
                       entry("postal_addr1", 1456, wide),
                       entry("postal_addr2", 1548, wide),
                       entry("postal_addr3", 1640, wide),
                   }},
};
