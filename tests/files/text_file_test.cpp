/*
 * Turns the bytes of a file into text with plain newlines, and tells apart the ways in which that
 * can fail. A byte-order mark decides the encoding; without one, bytes that are not valid UTF-8
 * are read as Windows-1252. Broken UTF-16 and NUL characters are refused.
 */
#include "runtime/data/files/text_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTemporaryFile>

#include "tests/support/printers.h"

namespace {

using files::read_outcome;

files::text_file read_back(const QByteArray& bytes) {
  QTemporaryFile file;
  file.open();
  file.write(bytes);
  // Closing writes the bytes out but keeps the file, which goes only with the object.
  file.close();
  return files::read_text_file(file.fileName());
}

TEST(text_file, decodes_both_encodings_and_any_line_ending) {
  // One invalid byte decides for the whole file: C3 A9 alone would be é, but with a later E9 it
  // becomes Ã©. In the last case, CR CR LF counts as two line ends, a lone CR and a CR LF.
  const std::pair<QByteArray, QString> cases[] = {
      {"Grüße 😀", "Grüße 😀"},
      {"\xEF\xBB\xBFid é", "id é"},
      {"\x80 \x93na\xEFve\x94 \x9F", "€ “naïve” Ÿ"},
      {"cut short \xC3", "cut short Ã"},
      {"\xC3\xA9 then \xE9", "Ã© then é"},
      {"a\r\nb\rc\nd\r\r\ne\n\r", "a\nb\nc\nd\n\ne\n\n"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(files::decode_text(bytes), text);
}

// As spreadsheet programs save "Unicode text": a byte-order mark, then code units of two bytes.
QByteArray utf_16(const QString& text, QSysInfo::Endian order) {
  QByteArray bytes;
  for (const QChar unit : QChar(QChar::ByteOrderMark) + text) {
    // The row is the high byte of the unit and the cell the low one: € is 20AC, so little-endian
    // gives AC 20.
    const char high = static_cast<char>(unit.row());
    const char low = static_cast<char>(unit.cell());
    const bool low_first = order == QSysInfo::LittleEndian;
    bytes.append(low_first ? low : high).append(low_first ? high : low);
  }
  return bytes;
}

TEST(text_file, decodes_utf_16_after_its_mark_and_refuses_what_is_no_text) {
  const QString text = "id\t\"Grüße\"\r\n😀 €\r";
  for (const auto order : {QSysInfo::LittleEndian, QSysInfo::BigEndian})
    EXPECT_EQ(files::decode_text(utf_16(text, order)), "id\t\"Grüße\"\n😀 €\n");

  // The first three are broken UTF-16: an odd byte, then half a surrogate pair of either kind. The
  // others hold NUL bytes, so the last two state their size, as a plain literal would end at the
  // first NUL.
  const QByteArray undecodable[] = {
      utf_16("odd", QSysInfo::LittleEndian) + 'x',
      utf_16(QString("lone ") + QChar(0xD83D) + "high", QSysInfo::BigEndian),
      utf_16(QString(QChar(0xDE00)) + "low first", QSysInfo::LittleEndian),
      utf_16("no mark", QSysInfo::LittleEndian).sliced(2),
      QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10),
      QByteArray("\xEF\xBB\xBFid\0", 6),
  };
  for (const QByteArray& bytes : undecodable) {
    EXPECT_EQ(files::decode_text(bytes), std::nullopt) << bytes.toHex().toStdString();
    EXPECT_EQ(read_back(bytes).outcome, read_outcome::unknown_encoding);
  }
  EXPECT_EQ(read_back(utf_16("", QSysInfo::BigEndian)).outcome, read_outcome::empty_file);
}

TEST(text_file, gives_the_first_line_as_it_stands) {
  EXPECT_EQ(read_back("\xEF\xBB\xBF Id\t\"text\"\t\r\n1\tone").first_line(), " Id\t\"text\"\t");
  EXPECT_EQ(read_back("only").first_line(), "only");

  // An empty first line is still a line: the file counts as read, and no later line is taken for
  // the heading.
  const auto late_header = read_back("\r\nid");
  EXPECT_EQ(late_header.outcome, read_outcome::read);
  EXPECT_EQ(late_header.first_line(), "");
}

TEST(text_file, tells_its_failures_apart) {
  const QTemporaryDir folder;
  // /dev/zero never ends, so it has to be refused before any reading.
  for (const QString& path : {folder.filePath("missing.txt"), folder.path(), QString("/dev/zero")}) {
    EXPECT_EQ(files::read_text_file(path).outcome, read_outcome::cannot_open);
  }
  // On Linux this opens, but reading fails at address 0, where nothing is mapped.
  EXPECT_EQ(files::read_text_file("/proc/self/mem").outcome, read_outcome::cannot_read);
  EXPECT_EQ(read_back("").outcome, read_outcome::empty_file);
  EXPECT_EQ(read_back("\xEF\xBB\xBF").outcome, read_outcome::empty_file);
}

}  // namespace
