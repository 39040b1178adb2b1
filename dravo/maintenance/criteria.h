#pragma once

#include "runtime/data/definition.h"

// Query by example. A column's name says what its value restricts:
//
//   t_name        t.name equals a number, is like a text, or falls on the day of a date-time
//   low_t_name    t.name is at least that
//   high_t_name   t.name is at most that
//   xxx_anything  nothing, as with any name that has no table part
//
// Texts compare without case. Dates and times of day restrict nothing.

// As in '2004-03-15%', quotes included.
QString day_pattern(QDate day);

// The SQL comparison, after a blank; empty for null and for a column that restricts nothing. `value` is
// a number, a quoted literal or a `day_pattern`.
QString comparison_for(const dw::column_spec& column, const scalar& value);
