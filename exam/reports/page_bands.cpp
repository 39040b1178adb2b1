/*
 * Builds the parts that frame a report page. Objects on the right end where the rules end: 2747 +
 * 622 and 2661 + 708 both give 3369, which is left + width. Nothing here reads a global set up at
 * run time, and that should stay so, since definitions in other files call these functions during
 * start-up.
 */
#include "exam/reports/page_bands.h"

namespace report {

using namespace dw;

object body(object item) { return std::move(item).font({.points = 10}); }

object rule(int y) { return line({left, y, width, 0}).filling(); }

band page_header(const QString& title, int height, std::vector<object> below) {
  below.insert(
      below.begin(),
      {
          compute({}, "String ( Today(), 'dd/mm/yyyy' )", {2747, 8, 622, 64}).right_aligned().filling(),
          label(title, {left, 8, width, 92}).font({.points = 14, .bold = true}).centered().filling(),
          rule(116),
      });
  return {.height = height, .objects = std::move(below)};
}

band page_footer(const QString& legend) {
  return {.height = 104,
          .objects = {
              rule(12),
              label(legend, {left, 36, 1211, 52}),
              compute("c_page", "'Page ' + String ( Page() ) + ' of ' + String ( PageCount() )",
                      {2661, 36, 708, 56})
                  .right_aligned()
                  .filling(),
          }};
}

}  // namespace report
