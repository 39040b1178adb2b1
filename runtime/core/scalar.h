#pragma once

#include <QDateTime>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

// One value of a table, a DataWindow or an expression: null, a number, a text, a date or a time.
class scalar {
 public:
  enum class kind { null, integer, real, text, date, time, datetime };

  scalar() = default;
  scalar(std::nullopt_t) {}
  scalar(std::integral auto number) : held_(static_cast<qint64>(number)) {}
  scalar(double number) : held_(number) {}
  scalar(QString text) : held_(std::move(text)) {}
  scalar(const char* text) : held_(QString::fromUtf8(text)) {}
  scalar(QDate date) : held_(date) {}
  scalar(QTime time) : held_(time) {}
  scalar(QDateTime moment) : held_(std::move(moment)) {}
  template <class T>
  scalar(const std::optional<T>& maybe) : scalar(maybe ? scalar(*maybe) : scalar()) {}

  kind type() const { return static_cast<kind>(held_.index()); }
  bool is_null() const { return type() == kind::null; }
  bool is_number() const { return type() == kind::integer || type() == kind::real; }

  // Each gives nothing for null and for a value that cannot be read as the type. Dates and times are
  // read from and written as ISO texts, with a blank between date and time.
  std::optional<int> as_int() const;
  std::optional<double> as_double() const;
  std::optional<QString> as_string() const;
  std::optional<QDate> as_date() const;
  std::optional<QTime> as_time() const;
  std::optional<QDateTime> as_datetime() const;

  int to_int() const { return as_int().value_or(0); }
  QString to_string() const { return as_string().value_or(QString()); }

  // Exact: case counts, and null equals null.
  friend bool operator==(const scalar& left, const scalar& right);

 private:
  std::variant<std::monostate, qint64, double, QString, QDate, QTime, QDateTime> held_;
};

// Below, at or above 0. Null comes before every value.
int compare(const scalar& left, const scalar& right, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

// The length of a text as the databases count it: a character outside the basic plane counts once.
int character_count(QStringView text);
