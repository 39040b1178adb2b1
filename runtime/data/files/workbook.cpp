/*
 * Builds an .xls workbook in memory and then puts it on disk in one step. Each sheet becomes its
 * own block of records, while the texts of all sheets gather in one shared table. That table and
 * the sheet offsets are complete only after the last sheet, so the globals are assembled last
 * although they stand first in the stream. The stream is then wrapped in a compound file.
 */
#include "runtime/data/files/workbook.h"

#include <QSaveFile>

#include <algorithm>
#include <vector>

#include "runtime/data/files/biff.h"
#include "runtime/data/files/compound_file.h"

namespace files {
namespace {

using biff::append_record;
using biff::fields;
using enum biff::record_type;

// With the headings this makes 65,536 rows, whose last index, 0xFFFF, still fits the 16-bit row
// number of a cell.
constexpr int rows_per_sheet = 0xFFFF;  // below the headings
constexpr int max_columns = 256;
constexpr qsizetype max_column_width = 60;  // characters

// A workbook starts with four fonts and fifteen style formats. No font has the number 4.
constexpr int standard_fonts = 4;
constexpr int plain_font = 0;
// The fifth font written, as the numbers go from 3 to 5.
constexpr int bold_font = 5;
constexpr int style_formats = 15;
// Formats count from 0: the styles take 0 to 14, plain cells 15 and headings 16.
constexpr int plain_format = style_formats;
constexpr int heading_format = style_formats + 1;

enum class substream { globals = 0x0005, sheet = 0x0010 };

// Opens the globals or a sheet. Whoever fills that part must close it with an `eof` record.
void append_start(QByteArray& stream, substream kind) {
  constexpr int biff8 = 0x0600, build = 0x0DBB, year = 1996, lowest_version = 6;
  append_record(
      stream, bof,
      fields().u16(biff8).u16(static_cast<int>(kind)).u16(build).u16(year).u32(0).u32(lowest_version));
}

void append_font(QByteArray& stream, int weight) {
  // Font heights are in twentieths of a point.
  constexpr int ten_points = 200, automatic_color = 0x7FFF;
  append_record(
      stream, font,
      fields().u16(ten_points).u16(0).u16(automatic_color).u16(weight).u16(0).u32(0).short_text(u"Arial"));
}

void append_format(QByteArray& stream, int font_number, bool is_style) {
  constexpr int style_flags = 0xFFF5, cell_flags = 0x0001;
  constexpr int bottom_aligned = 0x20, own_font = 0x08, default_fill = 0x20C0;
  fields content;
  content.u16(font_number).u16(0).u16(is_style ? style_flags : cell_flags);
  content.u8(bottom_aligned).u16(0).u8(font_number == plain_font ? 0 : own_font);
  append_record(stream, xf, content.u32(0).u32(0).u16(default_fill));
}

// The start of the workbook, up to its list of sheets.
QByteArray settings_and_formats() {
  constexpr int utf16_codepage = 1200, normal_weight = 400, bold_weight = 700, normal_style = 0x8000;
  constexpr int width = 16000, height = 10000, scroll_bars_and_tabs = 0x38, tab_share = 600;
  QByteArray stream;
  append_start(stream, substream::globals);
  append_record(stream, codepage, fields().u16(utf16_codepage));
  // The first sheet is active and the only one selected, in step with the view that
  // `write_workbook` requests for it.
  append_record(
      stream, window1,
      fields().u32(0).u16(width).u16(height).u16(scroll_bars_and_tabs).u32(0).u16(1).u16(tab_share));
  // Fonts and formats are numbered by position alone, so the order and count of these appends must
  // match the constants at the top.
  for (int count = 0; count < standard_fonts; ++count) append_font(stream, normal_weight);
  append_font(stream, bold_weight);
  for (int count = 0; count < style_formats; ++count) append_format(stream, plain_font, true);
  append_format(stream, plain_font, false);
  append_format(stream, bold_font, false);
  append_record(stream, style, fields().u16(normal_style).u8(0).u8(0xFF));
  return stream;
}

// Names the sheets and says where each starts, given that the first starts at `offset`.
QByteArray sheet_list(const QByteArrayList& sheets, qsizetype offset) {
  QByteArray stream;
  for (int number = 1; const QByteArray& sheet : sheets) {
    append_record(stream, boundsheet,
                  fields().u32(offset).u16(0).short_text(QString("Sheet%1").arg(number++)));
    // Offsets count from the start of the stream: with the first sheet at 1000 and 300 bytes long,
    // the second starts at 1300.
    offset += sheet.size();
  }
  return stream;
}

QByteArray workbook_stream(const QByteArrayList& sheets, const biff::shared_strings& strings) {
  const QByteArray start = settings_and_formats();
  QByteArray end;
  strings.append_to(end);
  append_record(end, eof);
  // The list's own length shifts the sheets it points to. A trial list with offset 0 gives that
  // length, since an offset takes four bytes whatever its value. With 500 bytes of start, 40 of
  // list and 60 of end, the first sheet is at 600.
  const qsizetype first_sheet = start.size() + sheet_list(sheets, 0).size() + end.size();
  return start + sheet_list(sheets, first_sheet) + end + sheets.join();
}

// Rows and columns count from 0 here, as in the file.
class sheet_builder {
 public:
  // The string table is shared by all sheets and must outlive the builder.
  sheet_builder(int columns, biff::shared_strings& strings) : widths_(columns), strings_(strings) {}

  // A refused cell leaves the cells before it in `cells_` and the row uncounted, so the builder
  // must be dropped after false.
  bool add_row(int format, const std::function<scalar(int column)>& value_of) {
    for (int column = 0; column < std::ssize(widths_); ++column) {
      if (!add_cell(column, format, value_of(column))) return false;
    }
    ++rows_;
    return true;
  }

  // To be called after the last row: the column widths stand before the cells but depend on all of
  // them.
  QByteArray stream(bool selected) const {
    constexpr int units_per_character = 256, padding = 2;
    constexpr int usual_view = 0x00B6, selected_view = 0x06B6, grid_color = 0x40;
    QByteArray sheet;
    append_start(sheet, substream::sheet);
    for (int column = 0; column < std::ssize(widths_); ++column) {
      // A longest text of 10 gives (10 + 2) * 256 = 3072. The cap keeps the result at 15872 or
      // less, within 16 bits.
      const int width = (std::min(widths_[column], max_column_width) + padding) * units_per_character;
      append_record(sheet, colinfo, fields().u16(column).u16(column).u16(width).u16(plain_format).u32(0));
    }
    // The ends are exclusive, so the counts serve as they are.
    append_record(sheet, dimensions, fields().u32(0).u32(rows_).u16(0).u16(widths_.size()).u16(0));
    sheet += cells_;
    append_record(sheet, window2,
                  fields().u16(selected ? selected_view : usual_view).u32(0).u32(grid_color).u32(0).u32(0));
    append_record(sheet, eof);
    return sheet;
  }

 private:
  bool add_cell(int column, int format, const scalar& value) {
    // No record means an empty cell; it does not widen the column either.
    if (value.is_null()) return true;
    const QString text = value.to_string();
    if (text.size() > biff::shared_strings::max_length) return false;
    widths_[column] = std::max(widths_[column], text.size());

    fields content;
    content.u16(rows_).u16(column).u16(format);
    // A number that gives no double falls through and is stored as text.
    if (const auto real = value.is_number() ? value.as_double() : std::nullopt) {
      append_record(cells_, number, content.real(*real));
    } else {
      append_record(cells_, labelsst, content.u32(strings_.add(text)));
    }
    return true;
  }

  std::vector<qsizetype> widths_;
  biff::shared_strings& strings_;
  QByteArray cells_;
  int rows_ = 0;
};

bool save_atomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // `QSaveFile` writes to a temporary file and replaces the target only in `commit`, which a
  // failed open or short write never reaches.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

bool write_workbook(const QString& path, const QStringList& headings, int row_count,
                    const cell_source& cell) {
  if (headings.size() > max_columns) return false;
  biff::shared_strings strings;
  QByteArrayList sheets;
  int row = 1;
  // Runs at least once, so that no rows still give a sheet with headings. `row` continues across
  // sheets while `count` restarts: row 65,536 opens the second sheet.
  do {
    sheet_builder sheet(headings.size(), strings);
    if (!sheet.add_row(heading_format, [&](int column) { return headings[column]; })) return false;
    for (int count = 0; count < rows_per_sheet && row <= row_count; ++count, ++row) {
      // `cell` counts columns from 1, the builder from 0; `row` already counts from 1.
      if (!sheet.add_row(plain_format, [&](int column) { return cell(row, column + 1); })) return false;
    }
    sheets += sheet.stream(sheets.isEmpty());
  } while (row <= row_count);

  const auto file = compound_file("Workbook", workbook_stream(sheets, strings));
  return file && save_atomically(path, *file);
}

}  // namespace files
