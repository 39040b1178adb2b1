/*
 * Moves rows between a datastore and files, in two separate directions. Import cuts text into
 * records, reads each field by the type of the column at its position and collects finished rows
 * aside, so the datastore is touched only after the last record has passed. Export hands the
 * workbook writer a callback that fetches one cell at a time.
 */
#include "runtime/data/files/datastore_files.h"

#include "runtime/data/files/tab_separated.h"
#include "runtime/data/files/workbook.h"
#include "runtime/data/formats.h"

namespace dw {
namespace {

// `parse_entry` takes the bare separators of an untouched mask for null, which no file means by them.
std::optional<scalar> parse_field(const QString& field, column_type type) {
  if (field.contains(QChar::Null)) return std::nullopt;
  // In a date column "//" comes back as null although it is not blank, so it is refused here; "  "
  // stays null.
  const auto value = parse_entry(field, type);
  return value && value->is_null() && !field.trimmed().isEmpty() ? std::nullopt : value;
}

// Expects a field that `parse_field` has refused. NUL is tested first here too, or a text field
// would be blamed on its width.
QString misfit(const QString& field, const column_spec& column) {
  if (field.contains(QChar::Null)) return column.name + " holds a NUL character.";
  switch (column.type.kind) {
    case scalar::kind::text:
      return QString("%1 is longer than %2 %3.")
          .arg(column.name)
          .arg(column.type.width)
          .arg(column.type.width == 1 ? "character" : "characters");
    case scalar::kind::integer: return column.name + " is not a whole number, or is too large.";
    default: return column.name + " is not a valid value.";
  }
}

// Gives the reason when the record does not fit.
std::optional<QString> read_values(const files::record& record, const std::vector<column_spec>& columns,
                                   std::vector<scalar>& values) {
  if (record.fields.size() > columns.size()) {
    return QString("There are %1 fields, but only %2 columns.").arg(record.fields.size()).arg(columns.size());
  }
  // Columns beyond the end of a short record keep their null.
  values.resize(columns.size());
  for (size_t index = 0; index < record.fields.size(); ++index) {
    const std::optional<QString>& field = record.fields[index];
    if (!field) continue;
    auto value = parse_field(*field, columns[index].type);
    if (!value) return misfit(*field, columns[index]);
    values[index] = std::move(*value);
  }
  return std::nullopt;
}

}  // namespace

import_result import_text(datastore& target, QStringView text, int first_line) {
  std::vector<std::vector<scalar>> rows;
  std::optional<import_error> error;
  files::read_records(text, first_line, [&](const files::record& record) {
    // The row is added before its fields are read, so a failing record leaves a partial one in
    // `rows`; returning before the appends discards it.
    if (auto reason = read_values(record, target.dataobject().columns, rows.emplace_back())) {
      error = {record.line, std::move(*reason)};
    }
    return !error;
  });
  if (error) return {.error = error};
  for (std::vector<scalar>& values : rows) target.appendrow(std::move(values));
  return {.rows_added = static_cast<int>(rows.size())};
}

bool save_as_workbook(const datastore& source, const QString& path) {
  QStringList headings;
  for (const column_spec& column : source.dataobject().columns) headings << column.name;
  return files::write_workbook(path, headings, source.rowcount(), [&](int row, int column) {
    // Columns arrive counted from 1, while `values` starts at 0.
    return source.rows().at(row)->values[column - 1];
  });
}

}  // namespace dw
