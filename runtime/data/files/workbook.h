#pragma once

#include <QStringList>

#include <functional>

#include "runtime/core/scalar.h"

namespace files {

// Rows and columns count from 1.
using cell_source = std::function<scalar(int row, int column)>;

// Writes an .xls workbook with one column for each heading. Numbers become numbers, null an empty cell,
// and everything else a text, never a formula. Beyond 65,535 rows further sheets follow, each with the
// headings. Fails rather than cut a text that no cell can hold; a failure leaves `path` as it was.
[[nodiscard]] bool write_workbook(const QString& path, const QStringList& headings, int row_count,
                                  const cell_source& cell);

}  // namespace files
