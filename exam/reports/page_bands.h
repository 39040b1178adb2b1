#pragma once

#include "runtime/data/definition.h"

// What the pages of all the reports have in common. The functions may be called while definitions are
// being initialised.
namespace report {

inline constexpr int left = 46;
inline constexpr int width = 3323;

// The object in the font of the reports' body.
dw::object body(dw::object item);
dw::object rule(int y);

// The title, today's date and a rule, with `below` from 140 down.
dw::band page_header(const QString& title, int height, std::vector<dw::object> below = {});
// A rule, the legend and the page number.
dw::band page_footer(const QString& legend = {});

}  // namespace report
