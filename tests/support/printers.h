/*
 * Overloads that googletest finds by argument type, so failed comparisons print readable text and
 * tell null apart.
 */
#pragma once

#include <QString>

#include <ostream>

#include "runtime/core/scalar.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const scalar& value, std::ostream* out) {
  *out << (value.is_null() ? "null" : value.to_string().toStdString());
}
