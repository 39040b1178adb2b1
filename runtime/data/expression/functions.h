#pragma once

#include <functional>
#include <span>

#include "runtime/core/scalar.h"

// The operators and functions of expressions that depend on their operands alone. A comparison with null
// is false, and any other work on null gives null, as does a division by zero.
namespace dw {

using function = std::function<scalar(std::span<const scalar>)>;

// Null when there is none of that name for so many operands.
const function* find_function(const QString& name, size_t operand_count);

// Folds the values of a range of rows, the nulls left out.
const function* find_aggregate(const QString& name);

bool is_true(const scalar& value);

}  // namespace dw
