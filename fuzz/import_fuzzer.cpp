// Any bytes as an import file, through to the rows of a datastore.

#include "fuzz/require.h"
#include "runtime/data/files/datastore_files.h"
#include "runtime/data/files/tab_separated.h"
#include "runtime/data/files/text_file.h"
#include "runtime/data/formats.h"

namespace {

const dw::definition d_every_type{
    .columns = {{"id", dw::number},
                {"label", dw::text(12)},
                {"note", dw::text()},
                {"share", dw::decimal},
                {"day", dw::date},
                {"clock", dw::time_of_day},
                {"moment", dw::datetime}},
};

void check_value(const scalar& value, dw::column_type type) {
  if (value.is_null()) return;
  require(value.type() == type.kind, "a value has the type of its column");
  const QString shown = dw::format_value(value);
  require(!shown.isEmpty() && !shown.contains(QChar::Null), "a value can be shown and stored");
  require(type.width == 0 || shown.toUcs4().size() <= type.width, "a text fits its column");
}

void check_import(const QString& text, int first_line) {
  dw::datastore rows(d_every_type);
  const dw::import_result result = dw::import_text(rows, text, first_line);
  require(rows.rowcount() == result.rows_added, "the rows added are counted");
  if (result.error) {
    require(rows.rowcount() == 0, "a refused file adds no row");
    require(result.error->line >= first_line && result.error->line <= text.count(u'\n') + 1,
            "an error names a line of the file");
  }
  for (int row = 1; row <= rows.rowcount(); ++row) {
    for (const dw::column_spec& column : d_every_type.columns) {
      check_value(rows.getitem(row, column.name), column.type);
    }
  }
}

QString with_every_field_quoted(const files::record& record) {
  QStringList fields;
  for (const auto& field : record.fields) fields << u'"' + field.value_or("").replace(u'"', "\"\"") + u'"';
  return fields.join(u'\t');
}

std::vector<files::record> parse_records(QStringView text) {
  std::vector<files::record> records;
  files::read_records(text, 1, [&](const files::record& next) {
    records.push_back(next);
    return true;
  });
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = files::decode_text(QByteArrayView(data, size));
  require(!text.contains(u'\r'), "line endings are plain");
  check_import(text, 1);
  check_import(text, 2);
  for (const files::record& record : parse_records(text)) {
    const auto again = parse_records(with_every_field_quoted(record));
    require(again.size() == 1 && again.front().fields == record.fields, "quoting keeps any field as it is");
  }
  return 0;
}
