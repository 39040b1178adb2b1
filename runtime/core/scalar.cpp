/*
 * Reads the one value a scalar holds as other types, and compares scalars through those same
 * readings. Numbers pass through `as_double` and dates and texts through `as_datetime`, so
 * `as_int`, `as_date` and `compare` inherit what these accept. A reading that fails is an empty
 * optional rather than an error, and `compare` gives that a place in the order too.
 */
#include "runtime/core/scalar.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Few enough to hide binary rounding: 0.1 + 0.2 is written as 0.3, not 0.30000000000000004.
constexpr int significant_digits = 15;
constexpr int iso_date_length = 10;

template <class T>
std::optional<T> if_valid(T value) {
  return value.isValid() ? std::optional(value) : std::nullopt;
}

// Also takes optionals, where an empty one is less than any value and equal to another empty one.
template <class T>
int order(const T& left, const T& right) {
  return left < right ? -1 : (right < left ? 1 : 0);
}

bool has_date(const scalar& value) {
  return value.type() == scalar::kind::date || value.type() == scalar::kind::datetime;
}

std::optional<QDateTime> parse_datetime(const QString& text) {
  const QDate date = QDate::fromString(text.left(iso_date_length), Qt::ISODate);
  // Skips the separator at position 10 without checking it: "2024-03-05 14:30" gives the date and
  // "14:30". A date followed by the separator alone leaves an empty time and fails.
  const QString rest = text.mid(iso_date_length + 1);
  const QTime time =
      text.size() == iso_date_length ? QTime(0, 0) : QTime::fromString(rest, Qt::ISODateWithMs);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time);
}

// Making a local time asks the system for its zone, and a table tends to hold the same few in many rows.
std::optional<QDateTime> remembered_datetime(const QString& text) {
  constexpr int most_remembered = 4096;
  // One table for each thread, so no lock is needed. The key is the text before trimming.
  thread_local QHash<QString, QDateTime> known;
  if (const auto found = known.constFind(text); found != known.cend()) return *found;
  const auto moment = parse_datetime(text.trimmed());
  // A full table is emptied as a whole, which bounds its memory. Texts that fail to parse are not
  // kept and are parsed again each time.
  if (known.size() >= most_remembered) known.clear();
  if (moment) known.insert(text, *moment);
  return moment;
}

}  // namespace

std::optional<int> scalar::as_int() const {
  const auto number = as_double();
  // Tested before the cast, because converting a double outside the range of int is undefined.
  // Within it the fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::optional<double> scalar::as_double() const {
  if (const auto* whole = std::get_if<qint64>(&held_)) return static_cast<double>(*whole);
  // Stays NaN for null, dates and times, so the last line turns them away together with infinities
  // and a text such as "nan".
  double number = std::numeric_limits<double>::quiet_NaN();
  if (const auto* real = std::get_if<double>(&held_)) number = *real;
  if (const auto* text = std::get_if<QString>(&held_)) {
    bool read = false;
    number = text->toDouble(&read);
    if (!read) return std::nullopt;
  }
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<QString> scalar::as_string() const {
  switch (type()) {
    case kind::null: return std::nullopt;
    case kind::integer: return QString::number(std::get<qint64>(held_));
    case kind::real: return QString::number(std::get<double>(held_), 'g', significant_digits);
    case kind::text: return std::get<QString>(held_);
    case kind::date: return std::get<QDate>(held_).toString(Qt::ISODate);
    case kind::time: return std::get<QTime>(held_).toString(Qt::ISODate);
    case kind::datetime: return std::get<QDateTime>(held_).toString(u"yyyy-MM-dd HH:mm:ss");
  }
  return std::nullopt;
}

std::optional<QDate> scalar::as_date() const {
  if (const auto* date = std::get_if<QDate>(&held_)) return *date;
  const auto moment = as_datetime();
  return moment ? std::optional(moment->date()) : std::nullopt;
}

std::optional<QTime> scalar::as_time() const {
  if (const auto* time = std::get_if<QTime>(&held_)) return *time;
  // A text is tried as date and time first, so "2024-03-05 14:30" gives 14:30 and a date alone
  // gives midnight. Only then is it read as a bare time.
  if (const auto moment = as_datetime()) return moment->time();
  const auto* text = std::get_if<QString>(&held_);
  return text ? if_valid(QTime::fromString(text->trimmed(), Qt::ISODateWithMs)) : std::nullopt;
}

std::optional<QDateTime> scalar::as_datetime() const {
  if (const auto* moment = std::get_if<QDateTime>(&held_)) return *moment;
  if (const auto* date = std::get_if<QDate>(&held_)) return date->startOfDay();
  const auto* text = std::get_if<QString>(&held_);
  return text ? remembered_datetime(*text) : std::nullopt;
}

bool operator==(const scalar& left, const scalar& right) {
  // An integer and a real can be equal, as 1 and 1.0 are. Otherwise the kinds must match too: the
  // text "1" does not equal the number 1.
  if (left.is_number() && right.is_number()) return left.as_double() == right.as_double();
  return left.held_ == right.held_;
}

int compare(const scalar& left, const scalar& right, Qt::CaseSensitivity sensitivity) {
  // Orders the flags "has a value", false before true: null against 5 gives -1, and null against
  // null gives 0.
  if (left.is_null() || right.is_null()) return order(!left.is_null(), !right.is_null());
  // One number is enough to compare as numbers: 10 against the text "9" gives 1, where texts would
  // give the reverse. A text that is no number comes before all numbers.
  if (left.is_number() || right.is_number()) return order(left.as_double(), right.as_double());
  if (left.type() == scalar::kind::text && left == right) return 0;  // far quicker than folding the case
  if (has_date(left) || has_date(right)) return order(left.as_datetime(), right.as_datetime());
  if (left.type() == scalar::kind::time || right.type() == scalar::kind::time) {
    return order(left.as_time(), right.as_time());
  }
  return left.to_string().compare(right.to_string(), sensitivity);
}

int character_count(QStringView text) {
  // A character outside the basic plane is two UTF-16 units, high and low surrogate; leaving out
  // the low one counts the pair once.
  return static_cast<int>(std::ranges::count_if(text, [](QChar unit) { return !unit.isLowSurrogate(); }));
}
