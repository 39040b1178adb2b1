#include "runtime/sql/letter_case.h"

#include <QChar>

#include <string>

namespace sql {
namespace {

constexpr char32_t any_run = U'%';
constexpr char32_t any_one = U'_';

template <class Change>
std::u32string each_character(const QString& text, Change change) {
  const QList<uint> characters = text.toUcs4();
  std::u32string changed(characters.begin(), characters.end());
  for (char32_t& character : changed) character = change(character);
  return changed;
}

QString text_of(const std::u32string& characters) {
  return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

std::u32string folded(const QString& text) {
  return each_character(text, [](char32_t character) { return QChar::toCaseFolded(character); });
}

}  // namespace

QString upper_case(const QString& text) {
  return text_of(each_character(text, [](char32_t character) { return QChar::toUpper(character); }));
}

QString lower_case(const QString& text) {
  return text_of(each_character(text, [](char32_t character) { return QChar::toLower(character); }));
}

// Greedy, going back only to the last "%": everything before it has matched already.
bool is_like(const QString& text, const QString& pattern, std::optional<char32_t> escape) {
  const std::u32string in = folded(text);
  const std::u32string wanted = folded(pattern);
  if (escape) escape = QChar::toCaseFolded(*escape);
  std::size_t at = 0;
  std::size_t next = 0;
  std::optional<std::size_t> after_run;  // in `wanted`, just after the last "%"
  std::size_t run_end = 0;               // in `in`, where that "%" ends for now
  while (at < in.size()) {
    if (next < wanted.size()) {
      const char32_t token = wanted[next];
      if (escape && token == *escape) {
        if (next + 1 < wanted.size() && wanted[next + 1] == in[at]) {
          next += 2;
          ++at;
          continue;
        }
      } else if (token == any_run) {
        after_run = ++next;
        run_end = at;
        continue;
      } else if (token == any_one || token == in[at]) {
        ++next;
        ++at;
        continue;
      }
    }
    if (!after_run) return false;
    next = *after_run;
    at = ++run_end;
  }
  while (next < wanted.size() && wanted[next] == any_run) ++next;
  return next == wanted.size();
}

}  // namespace sql
