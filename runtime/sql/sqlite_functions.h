#pragma once

#include <QSqlDatabase>

#include <optional>

namespace sql {

// SQLite's own upper, lower and LIKE know the case of ASCII letters only. These replace them on the
// program's connection alone, so the file keeps nothing that the stock shell cannot read: no collation,
// and no index on an expression. The failure, if they could not be put in place.
std::optional<QString> replace_case_functions(const QSqlDatabase& database);

}  // namespace sql
