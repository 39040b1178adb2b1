#pragma once

#include "foundation/application/n_cst_appmanager.h"
#include "runtime/data/objects.h"
#include "runtime/ui/dialogs.h"

// What the pages of the exam engine have in common. They are laid out for `designed_tab`, and follow it.
namespace exam_engine {

inline constexpr box designed_tab{0, 0, 4200, 1900};
inline constexpr int page_margin = 36;
inline constexpr int page_inner_width = 4110;
inline constexpr int page_inner_bottom = 1752;

// From `top` to the foot of the page, across its width.
constexpr box rest_of_page(int top) { return {page_margin, top, page_inner_width, page_inner_bottom - top}; }

inline const typeface plain_type{.points = 10};
inline const typeface bold_type{.points = 10, .bold = true};
inline const typeface reading_type{.points = 11};

inline constexpr int hint_color = colors::rgb(0x5a, 0x63, 0x70);
inline constexpr int rule_color = colors::rgb(0xe1, 0xe4, 0xe9);

inline constexpr int list_header_height = 92;
inline constexpr int list_row_height = 92;

// The heading and the item of a list's column.
inline dw::object list_heading(const QString& column, QString text, int x, int width, int top = 0) {
  return dw::heading(column, std::move(text), {x, top + 8, width, 76}).font(bold_type);
}
inline dw::object list_item(const QString& column, int x, int width) {
  return dw::column(column, {x, 8, width, 76}).font(plain_type);
}

// The title of the engine's message boxes.
inline QString program_name() { return n_cst_appmanager::instance().iapp_object.displayname; }

}  // namespace exam_engine
