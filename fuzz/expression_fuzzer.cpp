// Any text as an expression, a filter, a search and an order, over rows of every type.

#include "fuzz/require.h"
#include "runtime/data/datastore.h"
#include "runtime/sql/text.h"

namespace {

const QDate leap_day(2024, 2, 29);

// The rows hold the limits of int, labels that differ in case alone, a label that reads as a
// number, and a last row of nulls. Doubling the largest id leaves the range of int, and "total"
// builds on another computed value.
const dw::definition d_every_type{
    .arguments = {"wanted"},
    .columns = {{"id", dw::number},
                {"label", dw::text()},
                {"share", dw::decimal},
                {"day", dw::date},
                {"clock", dw::time_of_day},
                {"moment", dw::datetime}},
    .data = {{1, "a", 0.5, leap_day, QTime(0, 0), leap_day.startOfDay()},
             {std::numeric_limits<int>::max(), "A", 1e308, QDate(1, 1, 1), QTime(23, 59, 59), {}},
             {std::numeric_limits<int>::min(), "12", -1e-308, {}, {}, leap_day.endOfDay()},
             {{}, {}, {}, {}, {}, {}}},
    .groups = {{.by = {"label"}}, {.by = {"id"}}},
    .detail = {.objects = {dw::compute("twice", "id * 2"), dw::compute("total", "sum(twice for group 1)")}},
};

void check_expression(dw::datastore& rows, const QString& text) {
  const dw::formula formula = rows.expressions().compile(text);
  if (!formula) return;
  // Counts from 0 although rows start at 1: with four rows the formula runs five times.
  for (int row = 0; row <= rows.rowcount(); ++row) formula({rows.rows().at(row), row});

  // Taken before the filter is set, because rowcount() leaves out the rows it hides.
  const int all = rows.rowcount();
  require(rows.find(text) != failure, "an expression can be searched for");
  require(rows.setfilter(text) == success, "an expression is a filter");
  rows.setfilter("");
  require(rows.rowcount() == all, "lifting a filter brings back every row");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(QByteArrayView(data, size));
  dw::datastore rows(d_every_type);
  check_expression(rows, text);
  // The result is not checked, as a text may be refused as an order.
  rows.setsort(text);

  // Runs for any text, including one that did not compile above.
  const auto quoted = dw::parse_expression(sql::literal(text));
  require(quoted && quoted->value == QString(text).remove(QChar::Null),
          "quoting keeps all of a text but NUL");
  return 0;
}
