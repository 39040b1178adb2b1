#pragma once

#include <QStringList>

#include "runtime/core/scalar.h"

// For the few statements that have to be built as text. Everything else binds its values.
namespace sql {

// The value as a literal that reads the same on both engines.
QString literal(const scalar& value);

// The name in double quotes.
QString identifier(const QString& name);

// The statement with the inside of every literal and quoted name blanked out, at the same length: what
// to search when looking for a keyword or a mark.
QString without_literals(const QString& statement);

struct marked_statement {
  QString text;       // with a "?" for each ":name"
  QStringList names;  // one for each "?", in order
};

// A ":" inside a literal, and the "::" of a cast, is no argument.
marked_statement mark_arguments(const QString& statement);

}  // namespace sql
