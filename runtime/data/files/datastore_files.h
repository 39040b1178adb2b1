#pragma once

#include "runtime/data/datastore.h"

// The rows of a DataWindow, in from tab-separated text and out to a workbook.
namespace dw {

struct import_error {
  int line;
  QString reason;  // a sentence
};

struct import_result {
  int rows_added = 0;
  std::optional<import_error> error;
};

// Appends one new row for each record from `first_line` on, fields to columns by position; an empty or
// missing field is null. All or nothing: the first value that does not fit its column, NUL character or
// surplus field is the error, and no row is added. `text` is as `files::decode_text` gives it.
import_result import_text(datastore& target, QStringView text, int first_line = 1);

// Writes the rows shown, in their order, under the names of the columns. A failure leaves `path` as it was.
[[nodiscard]] bool save_as_workbook(const datastore& source, const QString& path);

}  // namespace dw
