/*
 * Reads a built-in script, puts in the column type that the engine has for names, and gathers
 * lines into single statements.
 */
#include "app/setup/sql_script.h"

#include <QRegularExpression>

#include <utility>

#include "app/setup/built_in_file.h"

namespace setup {

QStringList script_statements(const QString& file, sql::engine engine) {
  static const QRegularExpression name_text(R"(NAME_TEXT\((\d+)\))");
  QString script = QString::fromUtf8(built_in_file("database/" + file));
  // NAME_TEXT(40) becomes varchar(40) COLLATE NOCASE on SQLite and citext, without the length, on
  // PostgreSQL.
  script.replace(name_text, engine == sql::engine::sqlite ? R"(varchar(\1) COLLATE NOCASE)" : "citext");

  QStringList statements;
  QString statement;
  for (const QString& line : script.split(u'\n', Qt::SkipEmptyParts)) {
    if (line.trimmed().startsWith("--")) continue;
    statement += line + u'\n';
    // An odd count of $$ means that a function body is still open, and a semicolon inside it does
    // not end the statement.
    const bool in_function_body = statement.count("$$") % 2 == 1;
    if (line.trimmed().endsWith(u';') && !in_function_body) {
      statements << std::exchange(statement, {}).trimmed().chopped(1);
    }
  }
  return statements;
}

}  // namespace setup
