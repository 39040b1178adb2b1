#pragma once

#include <optional>
#include <vector>

#include "runtime/core/scalar.h"

namespace dw {

// A parsed expression. Operators are calls too, named by their sign or word.
struct syntax {
  enum class kind { literal, name, call };

  kind type = kind::literal;
  scalar value;
  QString name;  // in lower case
  std::vector<syntax> operands;
  int group = 0;  // of an aggregate "for group n"; 0 for all rows
};

// Nothing for a text that is no expression. Texts stand in single or double quotes, with that quote
// doubled inside, so `sql::literal` quotes a value for an expression as well.
std::optional<syntax> parse_expression(const QString& text);

}  // namespace dw
