// Any bytes as an import file, record by record through to the rows of a datastore.

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "fuzz/require.h"
#include "runtime/data/files/datastore_files.h"
#include "runtime/data/files/tab_separated.h"
#include "runtime/data/files/text_file.h"
#include "runtime/data/formats.h"

namespace {

// "label" has a width and "note" has none, so both cases of the width check are met.
const dw::definition d_every_type{
    .columns = {{"id", dw::number},
                {"label", dw::text(12)},
                {"note", dw::text()},
                {"share", dw::decimal},
                {"day", dw::date},
                {"clock", dw::time_of_day},
                {"moment", dw::datetime}},
};

constexpr size_t all_records = std::numeric_limits<size_t>::max();

// The reader stops as soon as `take` says so; `most` is where this one does.
std::vector<files::record> parse_records(QStringView text, int first_line, size_t most = all_records) {
  std::vector<files::record> records;
  files::read_records(text, first_line, [&](const files::record& next) {
    records.push_back(next);
    // Asked after the record is stored, so even a limit of 1 yields one record.
    return records.size() < most;
  });
  return records;
}

void check_records(QStringView text, int first_line, const std::vector<files::record>& records) {
  // One less than the first line, so that a record on first_line itself passes the strict
  // comparison.
  int previous = first_line - 1;
  for (const files::record& record : records) {
    require(record.line > previous, "records come in the order of their lines");
    // Empty fields at the end of a line are thus expected to be dropped, and a line with nothing
    // else to give no record.
    require(!record.fields.empty() && record.fields.back(),
            "a record ends with a field that holds something");
    previous = record.line;
  }
  // Five records give a stop of 3. None give a stop of 1, which std::min below brings back to 0 so
  // that the span stays within the list.
  const size_t stop = records.size() / 2 + 1;
  const auto first_ones = parse_records(text, first_line, stop);
  require(std::ranges::equal(first_ones, std::span(records).first(std::min(stop, records.size()))),
          "a reader told to stop has given the first records, and no more");
}

void check_value(const scalar& value, dw::column_type type, const std::optional<QString>& field) {
  // The reverse is allowed: a field that holds something may still become null, and the checks
  // below then do not apply.
  require(field || value.is_null(), "an empty field is null");
  if (value.is_null()) return;
  require(value.type() == type.kind, "a value has the type of its column");
  require(type.kind != scalar::kind::text || value.to_string() == *field, "a text is kept as it is");
  const QString shown = dw::format_value(value);
  require(!shown.isEmpty() && !shown.contains(QChar::Null), "a value can be shown and stored");
  // Counts code points and not UTF-16 units, so a character outside the basic plane takes one
  // place of the width. A width of 0 means no limit.
  require(type.width == 0 || shown.toUcs4().size() <= type.width, "a text fits its column");
}

// Reads the text twice, once into bare records and once into a datastore, and holds the two
// results against each other.
void check_import(const QString& text, int first_line) {
  const auto records = parse_records(text, first_line);
  check_records(text, first_line, records);

  dw::datastore rows(d_every_type);
  const dw::import_result result = dw::import_text(rows, text, first_line);
  require(rows.rowcount() == result.rows_added, "the rows added are counted");
  if (result.error) {
    // An import is all or nothing: an error in a late record must not leave the earlier ones
    // behind.
    require(rows.rowcount() == 0, "a refused file adds no row");
    require(
        std::ranges::any_of(records, [&](const auto& record) { return record.line == result.error->line; }),
        "an error names the line where a record starts");
    return;
  }
  // std::cmp_equal compares the signed count with the unsigned size without converting either.
  require(std::cmp_equal(rows.rowcount(), records.size()), "each record is a row");
  for (int row = 1; row <= rows.rowcount(); ++row) {
    // Rows count from 1 and records from 0.
    const auto& fields = records[row - 1].fields;
    for (size_t column = 0; column < d_every_type.columns.size(); ++column) {
      const auto& spec = d_every_type.columns[column];
      check_value(rows.getitem(row, spec.name), spec.type,
                  column < fields.size() ? fields[column] : std::nullopt);
    }
  }
}

// A field a"b becomes "a""b". A null field becomes a bare pair of quotes, which the caller expects
// to read back as null.
QString with_every_field_quoted(const files::record& record) {
  QStringList fields;
  for (const auto& field : record.fields) fields << u'"' + field.value_or("").replace(u'"', "\"\"") + u'"';
  return fields.join(u'\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<QString> decoded = files::decode_text(QByteArrayView(data, size));
  // Bytes that cannot be decoded leave nothing to check.
  if (!decoded) return 0;
  const QString& text = *decoded;
  require(!text.contains(u'\r'), "line endings are plain");
  // The question, answer and matrix files start with a header; other imports may not.
  check_import(text, 1);
  check_import(text, 2);
  for (const files::record& record : parse_records(text, 1)) {
    // Each record is written alone, so a tab or line break inside a field must not split it into
    // more fields or records.
    const auto again = parse_records(with_every_field_quoted(record), 1);
    require(again.size() == 1 && again.front().fields == record.fields, "quoting keeps any field as it is");
  }
  return 0;
}
