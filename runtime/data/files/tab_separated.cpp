/*
 * Cuts tab-separated text into records in one forward pass. The parser holds the unread rest as a
 * view and the current line number; taking a field shortens the rest, and the separator behind it
 * decides whether the record goes on. Whole texts and single lines share the same test for quoted
 * fields. The views own nothing, so the text must outlive the call.
 */
#include "runtime/data/files/tab_separated.h"

#include <algorithm>

namespace files {
namespace {

constexpr QChar quote = u'"';

bool ends_field(QChar character) { return character == u'\t' || character == u'\n'; }

// The length, with both quotes, of the quoted field that `text` starts with, if it starts with one.
// A search that fails stops at the latest where the next long one could start, which keeps parsing linear.
std::optional<qsizetype> quoted_length(QStringView text) {
  if (!text.startsWith(quote)) return std::nullopt;
  // In "a""b" the quote at 2 is followed by another, so the search resumes at 4; the quote at 5
  // ends the text and the length is 6.
  for (qsizetype at = text.indexOf(quote, 1); at >= 0; at = text.indexOf(quote, at + 2)) {
    const qsizetype next = at + 1;
    if (next == text.size() || ends_field(text[next])) return next;
    // Text behind the closing quote, as in "a"b, makes the field an unquoted one, read literally.
    if (text[next] != quote) break;
  }
  return std::nullopt;
}

QString unquoted(QStringView field) {
  QString text;
  // Expects a field that `quoted_length` has measured: inner quotes then come in pairs, and a step
  // of 2 keeps one of each.
  for (qsizetype at = 1; at < field.size() - 1; at += field[at] == quote ? 2 : 1) text += field[at];
  return text;
}

bool is_blank(const std::optional<QString>& field) { return !field || field->count(u' ') == field->size(); }

class record_parser {
 public:
  explicit record_parser(QStringView text) : rest_(text) {}

  bool at_end() const { return rest_.isEmpty(); }

  void skip_to_line(int line) {
    for (; line_ < line && !at_end(); ++line_) {
      const qsizetype end = rest_.indexOf(u'\n');
      rest_ = end < 0 ? QStringView() : rest_.sliced(end + 1);
    }
  }

  record take_record() {
    record taken{line_};
    // The condition also consumes the separator: a tab goes on, a line break ends the record. A
    // tab at the end of the text yields one more empty field, which is dropped below.
    do {
      const QString field = take_field();
      taken.fields.push_back(field.isEmpty() ? std::nullopt : std::optional(field));
    } while (!at_end() && take(1).front() == u'\t');
    ++line_;
    while (!taken.fields.empty() && !taken.fields.back()) taken.fields.pop_back();
    return taken;
  }

 private:
  QString take_field() {
    if (const auto length = quoted_length(rest_)) {
      const QStringView field = take(*length);
      // Breaks inside quotes count too, so that later records report their true line.
      line_ += static_cast<int>(field.count(u'\n'));
      return unquoted(field);
    }
    return take(std::ranges::find_if(rest_, ends_field) - rest_.begin()).toString();
  }

  // The old view is returned cut to `length`, which must not exceed what is left.
  QStringView take(qsizetype length) { return std::exchange(rest_, rest_.sliced(length)).first(length); }

  QStringView rest_;
  int line_ = 1;
};

}  // namespace

void read_records(QStringView text, int first_line, const std::function<bool(const record&)>& take) {
  record_parser parser(text);
  parser.skip_to_line(first_line);
  while (!parser.at_end()) {
    const record next = parser.take_record();
    // A record without fields counts as blank too, since `all_of` holds for an empty list.
    if (!std::ranges::all_of(next.fields, is_blank) && !take(next)) return;
  }
}

QString unquoted_fields(QStringView line) {
  QString fields;
  while (true) {
    const auto quoted = quoted_length(line);
    const qsizetype length = quoted ? *quoted : std::ranges::find_if(line, ends_field) - line.begin();
    fields += quoted ? unquoted(line.first(length)) : line.first(length).toString();
    // After a final tab the line is empty, so one more turn adds an empty field and returns here.
    if (length == line.size()) return fields;
    fields += line[length];
    line = line.sliced(length + 1);
  }
}

}  // namespace files
