#pragma once

#include <QString>

#include <optional>

// Text compared without regard to case, for any letters and not for ASCII alone. The one rule on both
// engines is PostgreSQL's with a UTF-8 ctype: each character is mapped by itself, by its simple mapping.
namespace sql {

// A text keeps its length: "ß" stays "ß", and "ς" stays "ς" while "Σ" becomes "σ".
QString upper_case(const QString& text);
QString lower_case(const QString& text);

// Whether `text` matches the pattern of LIKE: "%" for any run of characters, "_" for one, and the rest
// compared by their lower case. A character after `escape`, itself compared exactly, stands for itself; an
// escape at the very end matches nothing.
bool is_like(const QString& text, const QString& pattern, std::optional<char32_t> escape = std::nullopt);

}  // namespace sql
