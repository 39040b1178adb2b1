/*
 * Converts between typed values and the texts that stand for them. Display chooses a format by the
 * type of the value, entry chooses a reader by the type of the column. Reading keeps two results
 * apart: a null value for a blank entry, and no value at all for one that does not fit.
 */
#include "runtime/data/formats.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace dw {
namespace {

using kind = scalar::kind;

// Halves go away from zero, also those that binary fractions leave a hair short.
double round_half_up(double value, int decimals) {
  // 1.005 * 100 gives 100.49999999999999, which would round to 100. The factor lifts it past
  // 100.5, so the result is 1.01. Being relative, it works for negative values too.
  constexpr double hair = 1 + 1e-14;
  const double factor = std::pow(10.0, decimals);
  return std::round(value * factor * hair) / factor;
}

QString format_number(double value, const QString& format) {
  const bool percent = format.endsWith(u'%');
  const QString digits = percent ? format.chopped(1) : format;
  const auto point = digits.indexOf(u'.');
  // Every place after the point counts, "#" or "0": "#,##0.00" gives 2.
  const int decimals = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
  QLocale locale = QLocale::c();
  // The C locale leaves out group separators by default. With the default options 1234.5 shows as
  // "1,234.50".
  if (digits.contains(u',')) locale.setNumberOptions(QLocale::DefaultNumberOptions);
  // Scaled before rounding, so 0.125 as "#0%" becomes 12.5 and shows as "13%".
  const double shown = round_half_up(percent ? value * 100 : value, decimals);
  return locale.toString(shown, 'f', decimals) + (percent ? "%" : "");
}

// In our formats "mm" is the month, unless it follows the hour, and "mmm" is its short name.
QString qt_format(const QString& format) {
  static const QRegularExpression month("(?<!h:)mm");
  // The order matters: lower case first, or it would undo "AP" and "MMM"; then "mmm" before "mm",
  // or it would end up as "MMm". "dd/mm/yyyy hh:mm" becomes "dd/MM/yyyy hh:mm".
  return format.toLower().replace("am/pm", "AP").replace("mmm", "MMM").replace(month, "MM");
}

std::optional<QTime> parse_time(const QString& entry) {
  // Missing parts count as 0: "9" is 09:00:00 and an empty entry is midnight. "25:00" matches but
  // fails `isValid`.
  static const QRegularExpression pattern(R"(^(\d{0,2})(?::(\d{0,2}))?(?::(\d{0,2}))?$)");
  const auto match = pattern.match(entry);
  const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  return match.hasMatch() && time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QDateTime> parse_datetime(const QString& entry) {
  const QDate day = QDate::fromString(entry.section(u' ', 0, 0), u"d/M/yyyy");
  // A date alone leaves an empty time, hence midnight. Blanks go, so that "9: 30" is read as 9:30.
  const auto time = parse_time(entry.section(u' ', 1).remove(u' '));
  return day.isValid() && time ? std::optional(QDateTime(day, *time)) : scalar(entry).as_datetime();
}

std::optional<int> parse_whole(const QString& entry) {
  // The flag tells a typed 0 from a failure, such as "2.5" or a number beyond the range of `int`.
  bool read = false;
  const int whole = entry.toInt(&read);
  return read ? std::optional(whole) : std::nullopt;
}

// Gives null for what cannot be read. Date and datetime columns share one reader, whose result is
// then converted to the column's type.
scalar parse_typed(const QString& entry, column_type type) {
  switch (type.kind) {
    case kind::integer: return parse_whole(entry);
    case kind::real: return scalar(entry).as_double();
    case kind::time: return parse_time(entry);
    default: return converted(parse_datetime(entry), type);
  }
}

}  // namespace

QString format_value(const scalar& value, const QString& format) {
  const bool general = format.isEmpty() || format.compare(u"[general]", Qt::CaseInsensitive) == 0;
  // The plain forms pass through `qt_format` as well, so they use the same spelling as given
  // formats.
  const auto or_else = [&](const char* plain) { return qt_format(general ? plain : format); };
  switch (value.type()) {
    case kind::integer:
    case kind::real:
      return general ? value.to_string() : format_number(value.as_double().value_or(0), format);
    case kind::date: return value.as_date().value_or(QDate()).toString(or_else("dd/mm/yyyy"));
    case kind::time: return value.as_time().value_or(QTime()).toString(or_else("hh:mm:ss"));
    case kind::datetime:
      return value.as_datetime().value_or(QDateTime()).toString(or_else("dd/mm/yyyy hh:mm:ss"));
    default: return value.to_string();
  }
}

std::optional<scalar> parse_entry(const QString& entry, column_type type) {
  if (type.kind == kind::text) {
    // A width of 0 sets no limit. Text is neither trimmed nor tested for blankness.
    if (type.width > 0 && character_count(entry) > type.width) return std::nullopt;
    return scalar(entry);
  }
  static const QRegularExpression blank(R"(^[\s/:]*$)");  // an untouched mask leaves its separators
  // Must come before the typed readers: `parse_time` would take "::" for midnight.
  if (blank.match(entry).hasMatch()) return scalar();
  scalar value = parse_typed(entry.trimmed(), type);
  // Blank entries are gone by now, so null can only mean an unreadable one.
  if (value.is_null()) return std::nullopt;
  return value;
}

scalar converted(scalar value, column_type type) {
  if (value.type() == type.kind) return value;
  switch (type.kind) {
    case kind::integer: return value.as_int();
    case kind::real: return value.as_double();
    case kind::date: return value.as_date();
    case kind::time: return value.as_time();
    case kind::datetime: return value.as_datetime();
    default: return value.as_string();
  }
}

}  // namespace dw
