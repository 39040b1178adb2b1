#include "system/utilities/f_global_replace.h"

std::optional<QString> f_global_replace(std::optional<QString> as_orig_string,
                                        const std::optional<QString>& as_search_string,
                                        const std::optional<QString>& as_replace_string) {
  if (!as_orig_string || !as_search_string || !as_replace_string) return std::nullopt;
  if (!as_search_string->isEmpty()) as_orig_string->replace(*as_search_string, *as_replace_string);
  return as_orig_string;
}
