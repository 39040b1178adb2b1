#include "runtime/sql/letter_case.h"

#include <QChar>

#include <string>

namespace sql {
namespace {

constexpr char32_t any_run = U'%';
constexpr char32_t any_one = U'_';

constexpr char32_t capital_i_with_dot = U'\u0130';
constexpr char32_t first_with_ypogegrammeni = U'\u1F80';
constexpr char32_t last_with_ypogegrammeni = U'\u1FA7';

// Qt leaves alone a letter whose full mapping is longer than one character, where the C library takes its
// simple mapping. These are all such letters: "İ", and the small Greek letters with a subscript iota.
char32_t simple_lower(char32_t character) {
  return character == capital_i_with_dot ? U'i' : QChar::toLower(character);
}

char32_t simple_upper(char32_t character) {
  // ᾀ to ᾇ, ᾐ to ᾗ and ᾠ to ᾧ lie 8 below their capitals; ᾳ, ῃ and ῳ 9.
  if (character >= first_with_ypogegrammeni && character <= last_with_ypogegrammeni && (character & 8) == 0)
    return character + 8;
  if (character == U'\u1FB3' || character == U'\u1FC3' || character == U'\u1FF3') return character + 9;
  return QChar::toUpper(character);
}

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

std::u32string lowered(const QString& text) { return each_character(text, simple_lower); }

}  // namespace

QString upper_case(const QString& text) { return text_of(each_character(text, simple_upper)); }

QString lower_case(const QString& text) { return text_of(lowered(text)); }

// Greedy, going back only to the last "%": everything before it has matched already.
bool is_like(const QString& text, const QString& pattern, std::optional<char32_t> escape) {
  const std::u32string in = lowered(text);
  const std::u32string wanted = lowered(pattern);
  const QList<uint> as_written = pattern.toUcs4();
  const auto escapes_at = [&](std::size_t index) {
    return escape && as_written[static_cast<qsizetype>(index)] == *escape;
  };
  std::size_t at = 0;
  std::size_t next = 0;
  std::optional<std::size_t> after_run;  // in `wanted`, just after the last "%"
  std::size_t run_end = 0;               // in `in`, where that "%" ends for now
  while (at < in.size()) {
    if (next < wanted.size()) {
      const char32_t token = wanted[next];
      if (escapes_at(next)) {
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
  while (next < wanted.size() && wanted[next] == any_run && !escapes_at(next)) ++next;
  return next == wanted.size();
}

}  // namespace sql
