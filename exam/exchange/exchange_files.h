#pragma once

#include <functional>

#include "runtime/data/datastore.h"

// The steps that the question, answer and matrix files have in common. Each function gives `success`,
// `no_action` when the user cancels the file dialog, or `failure` once the user has been told why.
namespace exchange {

struct import_format {
  QString dialog_title;
  QString dialog_filter;  // as in "Text Files (*.txt)"; empty for all files
  std::function<bool(const QString& first_line)> accepts_header;  // its quoted fields unquoted
  QStringList expected_columns;  // as the message about a wrong header lists them
};

// Asks for a file, checks its header, and appends its further lines to `target` as new rows: all or none.
int import_file(dw::datastore& target, const import_format& format);

// Asks for a file name, and writes the rows shown to it as a workbook.
int export_file(const dw::datastore& source, const QString& dialog_title);

}  // namespace exchange
