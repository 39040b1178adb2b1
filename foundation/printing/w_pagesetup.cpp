/*
 * Edits the program's page set-up as a DataWindow form of one row. form_of fills the row from the
 * current set-up, storing the enum values as numbers and offering the choices as lists of codes.
 * pfc_default casts the numbers back and replaces the set-up.
 */
#include "foundation/printing/w_pagesetup.h"

#include "runtime/view/printing.h"

namespace {

using namespace dw;

constexpr box form_place{0, 0, 1400, 480};

std::vector<code> destinations() {
  std::vector<code> codes{{"PDF file", ""}};
  // A printer's name is both the text shown and the value stored.
  for (const QString& name : installed_printers()) codes.push_back({name, name});
  return codes;
}

std::vector<code> paper_sizes() {
  std::vector<code> codes;
  // A size added here needs no other change, since pfc_default casts whatever number was chosen.
  for (const auto size : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal}) {
    codes.push_back({QPageSize::key(size), static_cast<int>(size)});
  }
  return codes;
}

definition form_of(const page_setup& setup) {
  const std::vector<code> orientations{{"Portrait", static_cast<int>(QPageLayout::Portrait)},
                                       {"Landscape", static_cast<int>(QPageLayout::Landscape)}};
  // The values in data follow the order of columns, and the column names must match those in
  // objects and in the getitem calls of pfc_default.
  return {
      .columns = {{"printer", text()}, {"size", number}, {"orientation", number}},
      .data = {{setup.printer, static_cast<int>(setup.size), static_cast<int>(setup.orientation)}},
      .style = presentation::form,
      .detail =
          {.height = form_place.height,
           .objects =
               {
                   label("Print to:", {0, 52, 330, 80}).right_aligned(),
                   column("printer", {354, 52, 998, 80}).field(10).edited_as(dropdown(destinations())),
                   label("Paper:", {0, 160, 330, 80}).right_aligned(),
                   column("size", {354, 160, 500, 80}).field(20).edited_as(dropdown(paper_sizes())),
                   label("Orientation:", {0, 268, 330, 80}).right_aligned(),
                   column("orientation", {354, 268, 500, 160}).tab(30).edited_as(radio_buttons(orientations)),
               }},
  };
}

}  // namespace

w_pagesetup::w_pagesetup()
    : w_ok_cancel("Page Setup", form_place.width, form_place.height),
      dw_setup(this, form_place, form_of(current_page_setup())) {}

void w_pagesetup::pfc_default() {
  // The set-up is written only here, so until then the old one stays in force. getitem counts rows
  // from 1, and the three values must keep the order of the members of page_setup.
  current_page_setup() = {
      dw_setup.getitem(1, "printer").to_string(),
      static_cast<QPageSize::PageSizeId>(dw_setup.getitem(1, "size").to_int()),
      static_cast<QPageLayout::Orientation>(dw_setup.getitem(1, "orientation").to_int()),
  };
}
