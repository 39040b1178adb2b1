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
  file.close();
  return files::read_text_file(file.fileName());
}

TEST(text_file, decodes_both_encodings_and_any_line_ending) {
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

TEST(text_file, gives_the_first_line_as_it_stands) {
  EXPECT_EQ(read_back("\xEF\xBB\xBF Id\t\"text\"\t\r\n1\tone").first_line(), " Id\t\"text\"\t");
  EXPECT_EQ(read_back("only").first_line(), "only");

  const auto late_header = read_back("\r\nid");
  EXPECT_EQ(late_header.outcome, read_outcome::read);
  EXPECT_EQ(late_header.first_line(), "");
}

TEST(text_file, tells_its_failures_apart) {
  const QTemporaryDir folder;
  for (const QString& path : {folder.filePath("missing.txt"), folder.path(), QString("/dev/zero")}) {
    EXPECT_EQ(files::read_text_file(path).outcome, read_outcome::cannot_open);
  }
  EXPECT_EQ(files::read_text_file("/proc/self/mem").outcome, read_outcome::cannot_read);
  EXPECT_EQ(read_back("").outcome, read_outcome::empty_file);
  EXPECT_EQ(read_back("\xEF\xBB\xBF").outcome, read_outcome::empty_file);
}

}  // namespace
