#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace files {

struct record {
  int line;  // where the record starts, counted from 1
  // An empty field is null. The list ends with the last field that is not.
  std::vector<std::optional<QString>> fields;

  friend bool operator==(const record&, const record&) = default;
};

// The records of a text with "\n" line endings, from line `first_line` on, in time linear in the text.
// A field wholly in double quotes is unquoted and may hold doubled quotes, tabs and line breaks; any other
// quote is literal. Lines with nothing but blanks and tabs are skipped.
// `take` gets one at a time, and gives false to stop.
void read_records(QStringView text, int first_line, const std::function<bool(const record&)>& take);

// One line with each field that is wholly in double quotes unquoted, as `read_records` takes it. Every tab
// stays, so that an empty field at the end still shows.
QString unquoted_fields(QStringView line);

}  // namespace files
