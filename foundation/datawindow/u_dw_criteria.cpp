// How a row of criteria becomes a condition, and how a control retrieves with one.
#include <QRegularExpression>

#include "foundation/datawindow/u_dw.h"
#include "runtime/sql/text.h"
#include "runtime/ui/dialogs.h"

namespace {

// A value chosen from a list stands for itself, whatever wildcards it holds.
QString like_pattern(QString value, bool chosen) {
  static const QRegularExpression special("([%_!])");
  if (!chosen || !value.contains(special)) return "upper(" + sql::literal(value) + ")";
  return "upper(" + sql::literal(value.replace(special, "!\\1")) + ") escape '!'";
}

// Empty for a column that is no criterion.
QString comparison(const QString& name, const scalar& value, bool chosen) {
  static const QRegularExpression criterion("^(?!xxx)(?:(low|high)_)?([^_]+)_(.+)$");
  const auto parts = criterion.match(name);
  if (!parts.hasMatch() || value.is_null()) return {};
  const QString bound = parts.captured(1);
  const QString target = parts.captured(2) + u'.' + parts.captured(3);
  const QString relation = bound.isEmpty() ? " = " : (bound == "low" ? " >= " : " <= ");
  if (value.type() != scalar::kind::text) return target + relation + sql::literal(value);
  if (bound.isEmpty()) return "upper(" + target + ") like " + like_pattern(value.to_string(), chosen);
  return "upper(" + target + ")" + relation + "upper(" + sql::literal(value) + ")";
}

}  // namespace

std::optional<QString> u_dw::of_build_sql(int row) {
  if (accepttext() != success) return std::nullopt;
  QStringList comparisons;
  for (const dw::column_spec& column : dataobject().columns) {
    const dw::object* field = dw::find_object(dataobject(), column.name);
    const bool chosen = field && field->edit.type == dw::edit_style::kind::dropdown;
    comparisons << comparison(column.name, getitem(row, column.name), chosen);
  }
  comparisons.removeAll(QString());
  return comparisons.isEmpty() ? QString() : " and ( " + comparisons.join(" and ") + " ) ";
}

int u_dw::of_retrieve_build(const QString& where) {
  const ui::busy_pointer busy;
  const QString own = getsqlselect();
  setsqlselect(QString(own).insert(sql::find_where(own).end, where));
  const int result = retrieve();
  setsqlselect(own);
  return result;
}
