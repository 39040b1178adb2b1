/*
 * Runs a Python script that prints the workbook as JSON, and turns that into sheets of rows of
 * cells. Failures are recorded without stopping, so a caller may get an empty result in a test
 * that has already failed.
 */
#include "tests/support/workbook_reader.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

// Debian's own interpreter, since no other sees Debian's Python packages.
constexpr auto python = "/usr/bin/python3";
constexpr int patience_ms = 120'000;
// Warnings and a failed assertion both reach standard error, which must stay empty. With
// formatting_info, a cell that has a format but no content counts as blank, not empty, and gives
// an empty string instead of null.
constexpr auto dump_as_json = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr, formatting_info=True)
assert book.biff_version == 80
def value(cell): return None if cell.ctype == xlrd.XL_CELL_EMPTY else cell.value
print(json.dumps([[[value(cell) for cell in row] for row in sheet.get_rows()] for sheet in book.sheets()]))
)";

scalar scalar_of(const QJsonValue& cell) {
  if (cell.isString()) return cell.toString();
  if (!cell.isDouble()) return {};
  // The reader gives numbers as floating point. 3.0 becomes the integer 3, while 2.5 makes
  // toInteger() return 0, which differs, so it stays 2.5.
  const qint64 whole = cell.toInteger();
  return static_cast<double>(whole) == cell.toDouble() ? scalar(whole) : scalar(cell.toDouble());
}

}  // namespace

std::vector<sheet_rows> read_workbook(const QString& path) {
  QProcess reader;
  reader.start(python, {"-c", dump_as_json, path});
  EXPECT_TRUE(reader.waitForFinished(patience_ms)) << reader.errorString().toStdString();
  EXPECT_EQ(reader.readAllStandardError().toStdString(), "");

  std::vector<sheet_rows> sheets;
  for (const QJsonValue sheet : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
    sheet_rows& rows = sheets.emplace_back();
    for (const QJsonValue row : sheet.toArray()) {
      sheet_row& cells = rows.emplace_back();
      for (const QJsonValue cell : row.toArray()) cells.push_back(scalar_of(cell));
    }
  }
  return sheets;
}
