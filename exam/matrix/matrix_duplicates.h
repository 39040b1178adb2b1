#pragma once

#include <optional>
#include <span>

// Within one exam, neither a position nor a question may be used twice.

struct placement {
  int exam_id;
  int position;
  int question_id;
};

struct duplicate {
  enum class kind { position, question };

  size_t index;  // in `changed`
  kind repeated;
};

// The first of `changed` that repeats one of `standing` or an earlier one of `changed`. Repeats within
// `standing` do not count, so that they can be put right a few at a time.
std::optional<duplicate> first_duplicate(std::span<const placement> standing,
                                         std::span<const placement> changed);
