#pragma once

#include <QSqlDatabase>

#include <optional>

namespace sql {

// SQLite's own upper, lower and LIKE know the case of ASCII letters only. These replace them on the
// program's connection alone, so the file keeps nothing that the stock shell cannot read: no collation,
// and no index on an expression. The failure, if they could not be put in place.
//
// They can be put only on a driver that runs the very SQLite this program calls: a handle of another copy
// means nothing to ours, whatever its version. A driver with a SQLite of its own keeps SQLite's rules, and
// the log says so once.
std::optional<QString> replace_case_functions(const QSqlDatabase& database);
// The same, with whether the driver runs this program's SQLite already decided.
std::optional<QString> replace_case_functions(const QSqlDatabase& database, bool ours);

// Whether the library that holds `code` calls the same SQLite as this program, and not a copy of its own.
bool calls_our_sqlite(const void* code);

}  // namespace sql
