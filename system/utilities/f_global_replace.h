#pragma once

#include <QString>

#include <optional>

// Replaces every occurrence, from left to right and in exact letter case. Null if any argument is.
std::optional<QString> f_global_replace(std::optional<QString> as_orig_string,
                                        const std::optional<QString>& as_search_string,
                                        const std::optional<QString>& as_replace_string);
