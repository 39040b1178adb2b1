/*
 * Shows and edits rows on SQLCA and searches by example. of_build_sql() turns a row into condition
 * text with the help of criteria.h, and of_retrieve() sets that text into the SELECT and reads the
 * rows. Both start from the SELECT kept at construction, so the criteria of one search do not pile
 * up on those of the last.
 */
#include "dravo/maintenance/vuo_datawindow.h"

#include "dravo/maintenance/criteria.h"
#include "foundation/application/n_tr.h"
#include "runtime/sql/text.h"
#include "runtime/ui/dialogs.h"

namespace {

// Known to both of_build_sql() and of_retrieve(), so a refused entry passed from one to the other
// ends in `failure` and not in a search without criteria.
const QString refused_criteria = "-1";

// The SELECT's own condition, fit to be joined by AND; empty when it has none.
QString condition_of(const QString& select) {
  const auto [start, end] = sql::find_where(select);
  return start < 0 ? QString() : sql::and_operand(select.mid(start, end - start));
}

}  // namespace

vuo_datawindow::vuo_datawindow(QWidget* parent, const dw::definition& layout, const box& place)
    : control(parent, place, layout, SQLCA), is_sql_select(layout.select) {
  setFrameStyle(StyledPanel | Sunken);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void vuo_datawindow::of_scroll(const QString& as_type) {
  // The targets are worked out before the match. PREV on row 1 and LAST without rows both give 0,
  // which is raised to 1 below.
  const std::pair<const char*, int> targets[] = {
      {"FIRST", 1}, {"LAST", rowcount()}, {"NEXT", getrow() + 1}, {"PREV", getrow() - 1}};
  for (const auto& [word, row] : targets) {
    if (as_type.toUpper() == word) scrolltorow(std::max(row, 1));
  }
}

int vuo_datawindow::of_insert(int al_pos) {
  if (dataobject().columns.empty() || accepttext() != success) {
    messagebox("Insert", "Unable to insert row. Please try again.");
    return failure;
  }
  const int row = insertrow(al_pos);
  scrolltorow(row);
  return row;
}

int vuo_datawindow::of_update() {
  if (accepttext() != success || updatedata() != success) return failure;
  // Comes only after a successful update, so that a failed one leaves the rows marked as changed
  // and can be tried again.
  resetupdate();
  return success;
}

void vuo_datawindow::of_preview(bool ab_preview) {
  // The pages should show the entry still being typed as well.
  if (ab_preview) accepttext();
  preview_.show_over_parent(ab_preview);
}

void vuo_datawindow::changed(change what) {
  control::changed(what);
  // Moving to another row changes nothing on the printed pages, so they are not drawn again for
  // it.
  if (what != change::current_row) preview_.refresh();
}

int vuo_datawindow::clicked(const dw::hit& at) {
  if (!ib_highlight || at.row == 0) return allow;
  // Read before the selection is cleared, or a second click could not be told from a first. Row 0
  // in selectrow() stands for all rows, so a newly clicked row is the only one left highlighted.
  const bool highlights = getselectedrow() != at.row;
  if (highlights) selectrow(0, false);
  selectrow(at.row, highlights);
  return allow;
}

scalar vuo_datawindow::of_getitemany(int al_row, const QString& as_col, bool ab_quotes) const {
  if (dw::column_index(dataobject(), as_col) < 0) return {};
  const scalar value = getitem(al_row, as_col);
  if (value.type() == scalar::kind::datetime) return day_pattern(value.as_date().value_or(QDate()));
  // Only texts need the quotes; numbers pass as they are, and date-times have already left as
  // quoted patterns.
  return ab_quotes && value.type() == scalar::kind::text ? sql::literal(value) : value;
}

QString vuo_datawindow::of_build_sql(int al_row) {
  if (accepttext() != success) return refused_criteria;
  const QString kept = condition_of(is_sql_select);
  QStringList conditions{kept};
  for (const dw::column_spec& column : dataobject().columns) {
    conditions << comparison_for(column, of_getitemany(al_row, column.name, true));
  }
  // An empty text left in the list would put a bare "and" into the condition.
  conditions.removeAll(QString());
  if (conditions.isEmpty()) return {};
  // Without a condition of its own, the SELECT gets " WHERE ( ... ) ". With one, such as a = 1,
  // of_retrieve() keeps that after WHERE, so this text must go on with " and ( a = 1 and ... ) ";
  // the repeated part does not change the result.
  return (kept.isEmpty() ? " WHERE ( " : " and ( ") + conditions.join(" and ") + " ) ";
}

int vuo_datawindow::of_retrieve(const QString& as_where) {
  if (as_where == refused_criteria) return failure;
  // Without a condition, start is negative and end is where a WHERE belongs. What follows end,
  // such as an ORDER BY, is put back after the criteria.
  const auto [start, end] = sql::find_where(is_sql_select);
  const QString head =
      start < 0 ? is_sql_select.left(end) : is_sql_select.left(start) + " " + condition_of(is_sql_select);
  const QString rest = is_sql_select.mid(end);
  setsqlselect(head + " " + as_where + (rest.isEmpty() ? "" : " ") + rest);

  const int rows = retrieve();
  // A negative count is a database failure and goes to the caller without a message; only an empty
  // result is told here.
  if (rows != 0) return rows;
  messagebox("Retrieve", "No rows matched your specified criteria.");
  return failure;
}
