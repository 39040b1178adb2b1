#pragma once

#include <QString>

#include <optional>

// Text compared without regard to case, for any letters and not for ASCII alone.
namespace sql {

// Character by character, so that a text keeps its length: "ß" stays "ß", as it does on PostgreSQL.
QString upper_case(const QString& text);
QString lower_case(const QString& text);

// Whether `text` matches the pattern of LIKE: "%" for any run of characters, "_" for one. A character after
// `escape` stands for itself; an escape at the very end matches nothing.
bool is_like(const QString& text, const QString& pattern, std::optional<char32_t> escape = std::nullopt);

}  // namespace sql
