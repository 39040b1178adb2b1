#pragma once

#include "runtime/data/definition.h"

// Between the values in the rows and the texts that the user reads and types.
namespace dw {

// `format` is as in "#,##0.00", "#0%", "dd/mm/yyyy hh:mm am/pm"; empty or "[general]" for the plain form.
QString format_value(const scalar& value, const QString& format = {});

// What the user typed, as a value of the column; nothing when it does not fit the type or the width.
// Dates are read day first. A blank entry is null, except in a text column.
std::optional<scalar> parse_entry(const QString& entry, column_type type);

// The value as the column holds it; null when it cannot be read that way.
scalar converted(scalar value, column_type type);

}  // namespace dw
