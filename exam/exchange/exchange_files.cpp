/*
 * Carries the user through an import or export, from the file dialog to a message when something
 * fails. An import goes from dialog to decoded text, then header check, then rows, and each step
 * runs only if the one before it succeeded. The caller's import_format supplies the dialog texts
 * and the header test, so nothing here depends on one kind of file.
 */
#include "exam/exchange/exchange_files.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/data/files/datastore_files.h"
#include "runtime/data/files/tab_separated.h"
#include "runtime/data/files/text_file.h"
#include "runtime/ui/dialogs.h"

namespace exchange {
namespace {

const QString read_error = "Error in reading the selected file.";
const QString empty_row = "Empty row encountered.";
const QString unknown_encoding =
    "The selected file is not text in an encoding that can be read.\r\r"
    "Save it as tab separated text, in UTF-8 or as Unicode text, and try again!";

// Gives `failure` after the message, so that callers can report and return in one statement.
int report(const QString& text) {
  messagebox(gnv_app->iapp_object.displayname, text);
  return failure;
}

int check_header(const QString& first_line, const import_format& format) {
  // An empty first line gets its own message, before the caller's test sees it.
  if (first_line.isEmpty()) return report(empty_row);
  if (format.accepts_header(files::unquoted_fields(first_line))) return success;
  return report("Expecting tab separated file with the following header format.\r\r" +
                format.expected_columns.join(u'\r') + "\r\rCheck file format and try again!");
}

}  // namespace

int import_file(dw::datastore& target, const import_format& format) {
  const auto path = getfileopenname(format.dialog_title, format.dialog_filter);
  // Cancelling is no error, so no message appears.
  if (!path) return no_action;

  const ui::busy_pointer busy;
  const files::text_file file = files::read_text_file(*path);
  switch (file.outcome) {
    case files::read_outcome::cannot_open: return report("Error in opening the file.");
    case files::read_outcome::cannot_read: return report(read_error);
    case files::read_outcome::empty_file: return report("The selected file is empty.");
    case files::read_outcome::unknown_encoding: return report(unknown_encoding);
    case files::read_outcome::read: break;
  }
  if (check_header(file.first_line(), format) != success) return failure;

  const auto [rows_added, error] = dw::import_text(target, file.text, 2);
  if (error) return report(read_error + QString("\r\rLine %1: ").arg(error->line) + error->reason);
  // A file with a good header and no further lines adds 0 rows and counts as a failure.
  return rows_added > 0 ? success : report(empty_row);
}

int export_file(const dw::datastore& source, const QString& dialog_title) {
  const auto path = getfilesavename(dialog_title, "Excel with Headers (*.xls)", "xls");
  if (!path) return no_action;
  const ui::busy_pointer busy;
  return dw::save_as_workbook(source, *path) ? success : report("Error in saving the file.");
}

}  // namespace exchange
