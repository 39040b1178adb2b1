#pragma once

#include <vector>

#include "runtime/core/scalar.h"

using sheet_row = std::vector<scalar>;
using sheet_rows = std::vector<sheet_row>;

// The sheets of an .xls workbook as an independent reader (python3-xlrd) sees them. An empty cell is null
// and a whole number an integer. A file that the reader refuses or warns about fails the test.
std::vector<sheet_rows> read_workbook(const QString& path);
