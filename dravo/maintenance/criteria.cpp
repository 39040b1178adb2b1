/*
 * Turns a column's name and value into the text of an SQL condition. criterion_named() splits the
 * name into column and bound, and comparison_for() chooses the form by the column's type. Whatever
 * restricts nothing gives an empty text, which the caller must leave out before joining.
 */
#include "dravo/maintenance/criteria.h"

#include <QRegularExpression>

#include "runtime/sql/letter_case.h"
#include "runtime/sql/text.h"

namespace {

struct criterion {
  QString column;  // with its table
  bool from;       // the value is the least
  bool up_to;      // the value is the greatest

  QString sign(const QString& for_both) const { return from && up_to ? for_both : (from ? " >= " : " <= "); }
};

std::optional<criterion> criterion_named(const QString& name) {
  // "low_exam_pass_mark" gives exam.pass_mark as a least value: the table part ends at the first
  // underscore. The "?+" never gives a prefix back, so "low_mark" matches nothing instead of being
  // read as column mark of a table low.
  static const QRegularExpression pattern("^(?!xxx_)(?:(low|high)_)?+([^_]+)_(.+)$");
  const auto match = pattern.match(name);
  if (!match.hasMatch()) return std::nullopt;
  const QString bound = match.captured(1);
  return criterion{match.captured(2) + "." + match.captured(3), bound != "high", bound != "low"};
}

QDate day_of(QString pattern) { return QDate::fromString(pattern.remove(u'\'').remove(u'%'), Qt::ISODate); }

// The upper limit is the start of the next day, so that all times of the day count. For
// 2004-03-15, a plain name gives >= the 15th and < the 16th, and a high_ name just < the 16th.
QString whole_days(const criterion& wanted, QDate day) {
  QStringList limits;
  if (wanted.from) limits << " " + wanted.column + " >= " + sql::literal(day);
  if (wanted.up_to) limits << " " + wanted.column + " < " + sql::literal(day.addDays(1));
  return limits.join(" and");
}

}  // namespace

QString day_pattern(QDate day) { return sql::literal(day.toString(Qt::ISODate) + "%"); }

QString comparison_for(const dw::column_spec& column, const scalar& value) {
  const auto wanted = criterion_named(column.name);
  if (!wanted || value.is_null()) return {};
  const QString text = value.to_string();
  switch (column.type.kind) {
    case scalar::kind::text:
      return " upper(" + wanted->column + ")" + wanted->sign(" like ") + sql::upper_case(text);
    case scalar::kind::datetime: return whole_days(*wanted, day_of(text));
    case scalar::kind::integer:
    case scalar::kind::real: return " " + wanted->column + wanted->sign(" = ") + sql::literal(value);
    default: return {};
  }
}
