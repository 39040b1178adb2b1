/*
 * Holds one fixed set of settings, statements and functions for each engine, and picks between
 * them. `translate` takes a statement with LIKE in SQLite's sense and, for PostgreSQL, rewrites it
 * to mean the same there. The login statements share their marks but not always the same ones, so
 * a caller has to bind by the marks it finds.
 */
#include "runtime/sql/dialect.h"

#include <QRegularExpression>

#include "runtime/sql/password_hash.h"
#include "runtime/sql/text.h"

namespace sql {
namespace {

constexpr int lock_wait_ms = 4000;
constexpr int page_cache_kb =
    32'000;  // at most; with the usual 2,000 a report reads the same pages over and over

// PostgreSQL's LIKE regards case and takes the backslash for an escape; SQLite's does neither.
QString with_plain_like(const QString& statement) {
  // The DEFINE part matches nothing itself; it names `group`, parentheses nested to any depth, and
  // `term`, an operand such as `:name` or `upper(:name)`. The match covers LIKE, terms joined by
  // || and the word ESCAPE if it follows. An ILIKE is left alone, for \b finds no boundary inside
  // it.
  static const QRegularExpression like(
      R"((?(DEFINE) (?<group> \( (?: [^()]++ | (?&group) )*+ \) )
                    (?<term> (?: [\w.?:]++ | '[^']*+' | "[^"]*+" | (?&group) )++ ))
         \b LIKE \b \s*+ (?&term) (?: \s*+ \|\| \s*+ (?&term) )*+ (?<escape> \s*+ ESCAPE \b )? )",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::ExtendedPatternSyntaxOption);
  QString translated;
  qsizetype copied = 0;
  // Matches are found in the text from `without_literals` but cut out of `statement`, so the two
  // must agree position by position.
  for (const auto& match : like.globalMatch(without_literals(statement))) {
    translated += statement.mid(copied, match.capturedStart() - copied) + u'I' +
                  statement.mid(match.capturedStart(), match.capturedLength());
    // The added clause must follow the whole pattern: in `a LIKE :p || :q` it goes after `:q`. A
    // LIKE with its own ESCAPE only gains the I.
    if (match.captured(u"escape").isEmpty()) translated += " ESCAPE ''";
    copied = match.capturedEnd();
  }
  return translated + statement.mid(copied);
}

}  // namespace

// Each set is built once, at the first call, and lasts as long as the program, so a `connection`
// can keep a reference.
const dialect& dialect_of(engine which) {
  // With the write-ahead log, FULL syncs at each commit, where NORMAL could lose the latest ones
  // in a power cut. The minus sign makes the cache size KiB instead of pages.
  static const dialect sqlite{
      .engine = engine::sqlite,
      .driver = "QSQLITE",
      .session_statements = {QString("PRAGMA busy_timeout = %1").arg(lock_wait_ms),
                             "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
                             "PRAGMA temp_store = MEMORY",
                             QString("PRAGMA cache_size = -%1").arg(page_cache_kb)},
      .locking_clause = "",  // beginning the transaction has locked the whole file
      .duplicate_key_text = "UNIQUE constraint failed",
      .translate = [](const QString& statement) { return statement; },
      .find_login = "SELECT 1 FROM database_logins WHERE name = :name",
      .create_login = "INSERT INTO database_logins (name, password_hash) VALUES (:name, :hash)",
      .join_pos = "UPDATE database_logins SET in_pos = 1 WHERE name = :name",
      .drop_login = "DELETE FROM database_logins WHERE name = :name",
      .change_own_password = "UPDATE database_logins SET password_hash = :hash WHERE name = :name",
      .hash_password = [](const QString& password) { return argon2_hash(password); },
  };
  // SESSION_USER names the role in the password change, which therefore has no `:name`.
  static const dialect postgresql{
      .engine = engine::postgresql,
      .driver = "QODBC",
      .session_statements = {QString("SET lock_timeout = %1").arg(lock_wait_ms),
                             "SET standard_conforming_strings = on"},
      .locking_clause = " FOR UPDATE",
      .duplicate_key_text = "duplicate key value violates",
      .translate = with_plain_like,
      .find_login = "SELECT 1 FROM pg_roles WHERE rolname = :name",
      .create_login = "SELECT create_login(:name, :hash)",
      .join_pos = "SELECT join_pos(:name)",
      .drop_login = "SELECT drop_login(:name)",
      .change_own_password = "ALTER ROLE SESSION_USER PASSWORD :hash",
      .hash_password = scram_verifier,
  };
  return which == engine::sqlite ? sqlite : postgresql;
}

}  // namespace sql
