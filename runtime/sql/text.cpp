/*
 * Cuts and joins statement text by position. Keywords and marks are looked for in a copy whose
 * quoted parts are blanked; the copy keeps its length, so an offset found there cuts the original
 * at the same place. A condition is added by finding the SELECT's own WHERE and bracketing either
 * side that holds an OR.
 */
#include "runtime/sql/text.h"

#include <QRegularExpression>

namespace sql {
namespace {

QString enclosed(QString text, QChar quote) {
  // Doubling keeps a quote inside from ending the text: it's becomes 'it''s'.
  text.remove(QChar::Null);
  return quote + text.replace(quote, QString(2, quote)) + quote;
}

}  // namespace

QString literal(const scalar& value) {
  if (value.is_null()) return "NULL";
  return value.is_number() ? value.to_string() : enclosed(value.to_string(), u'\'');
}

QString identifier(const QString& name) { return enclosed(name, u'"'); }

QString without_literals(const QString& statement) {
  QString bare = statement;
  QChar open_quote;
  // A doubled quote closes and at once reopens, so the s in 'it''s' is still blanked.
  for (QChar& letter : bare) {
    if (open_quote.isNull()) {
      if (letter == u'\'' || letter == u'"') open_quote = letter;
    } else if (letter == open_quote) {
      open_quote = QChar();
    } else {
      letter = u' ';
    }
  }
  return bare;
}

where_clause find_where(const QString& select) {
  static const QRegularExpression landmark(R"([()]|\b(?:(WHERE)|GROUP\s+BY|HAVING|ORDER\s+BY)\b)",
                                           QRegularExpression::CaseInsensitiveOption);
  where_clause found{.end = select.size()};
  int depth = 0;
  for (const auto& match : landmark.globalMatch(without_literals(select))) {
    if (match.capturedLength() == 1) {
      // A match of one letter is a parenthesis; keywords count only at depth 0.
      depth += match.captured() == u'(' ? 1 : -1;
    } else if (depth == 0 && match.hasCaptured(1)) {
      found.start = match.capturedEnd();
    } else if (depth == 0) {
      return {found.start, match.capturedStart()};
    }
  }
  return found;
}

marked_statement mark_arguments(const QString& statement) {
  // In a::date neither colon matches: the first has no letter after it, the second has a colon
  // before it.
  static const QRegularExpression argument(R"((?<!:):([A-Za-z_]\w*))");
  marked_statement marked;
  qsizetype copied = 0;
  for (const auto& match : argument.globalMatch(without_literals(statement))) {
    marked.text += statement.mid(copied, match.capturedStart() - copied) + u'?';
    marked.names << match.captured(1);
    copied = match.capturedEnd();
  }
  marked.text += statement.mid(copied);
  return marked;
}

QString and_operand(const QString& condition) {
  static const QRegularExpression word_or(R"(\bOR\b)", QRegularExpression::CaseInsensitiveOption);
  const QString bare = condition.trimmed();
  return without_literals(bare).contains(word_or) ? QString(u'(' + bare + u')') : bare;
}

QString with_condition(const QString& select, const QString& condition) {
  if (condition.trimmed().isEmpty()) return select;
  const auto [start, end] = find_where(select);
  // SELECT a FROM t WHERE b = 1 OR c = 2 ORDER BY a, narrowed by d = 3, ends in WHERE (b = 1 OR c
  // = 2) AND d = 3 ORDER BY a.
  const QString rest = end < select.size() ? QString(u' ' + select.mid(end)) : QString();
  if (start < 0) return select.left(end) + " WHERE " + condition + rest;
  return select.left(start) + u' ' + and_operand(select.mid(start, end - start)) + " AND " +
         and_operand(condition) + rest;
}

}  // namespace sql
