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

// The WHERE clause of a SELECT itself, not that of a subquery.
struct where_clause {
  qsizetype start = -1;  // of its condition, just after the keyword; -1 when there is no such clause
  qsizetype end = 0;     // where it ends or would go: at GROUP BY, HAVING, ORDER BY or the end of the text
};

where_clause find_where(const QString& select);

struct marked_statement {
  QString text;       // with a "?" for each ":name"
  QStringList names;  // one for each "?", in order
};

// A ":" inside a literal, and the "::" of a cast, is no argument.
marked_statement mark_arguments(const QString& statement);

// The condition, trimmed, and in parentheses if an OR in it could split it from what AND joins to it.
QString and_operand(const QString& condition);

// The SELECT narrowed to the rows that also meet the condition; as it is for an empty one.
QString with_condition(const QString& select, const QString& condition);

}  // namespace sql
