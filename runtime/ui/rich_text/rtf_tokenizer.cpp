/*
 * Cuts a view of RTF into tokens on demand: next() looks at the front of rest_ and hands controls
 * to the private helpers. Whatever is consumed goes through take(), which shortens rest_, so the
 * helpers must run in source order. Token texts taken from the input are views, so the input must
 * outlive them.
 */
#include "runtime/ui/rich_text/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

#include "runtime/core/windows_1252.h"

namespace rich_text {
namespace {

using kind = rtf_token::kind;

bool is_letter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }
bool is_line_end(QChar c) { return c == u'\r' || c == u'\n'; }
bool is_syntax(QChar c) { return c == u'\\' || c == u'{' || c == u'}'; }
bool is_text(QChar c) { return !is_syntax(c) && !is_line_end(c); }

}  // namespace

std::optional<rtf_token> rtf_tokenizer::next() {
  take_while(is_line_end);
  if (rest_.isEmpty()) return std::nullopt;
  if (is_text(rest_.front())) return rtf_token{kind::text, take_while(is_text)};

  const QChar mark = take(1).front();
  if (mark == u'{') return rtf_token{kind::group_start};
  if (mark == u'}') return rtf_token{kind::group_end};
  // A lone backslash at the end of the input gives no token.
  if (rest_.isEmpty()) return std::nullopt;
  return is_letter(rest_.front()) ? control_word() : control_symbol();
}

rtf_token rtf_tokenizer::control_word() {
  // Braces evaluate left to right, so the letters are taken before parameter() reads the number.
  const rtf_token word{kind::control, take_while(is_letter), parameter()};
  if (rest_.startsWith(u' ')) take(1);
  // A negative length must become 0, because left() would return the whole rest for it.
  if (word.text == u"bin") take(std::max(0, word.number.value_or(0)));
  return word;
}

rtf_token rtf_tokenizer::control_symbol() {
  const QStringView symbol = take(1);
  if (is_syntax(symbol.front())) return {.type = kind::escaped_character, .character = symbol.front()};
  // For a backslash before \r\n only the \r is taken here; next() skips the \n, so one par
  // results.
  if (is_line_end(symbol.front())) return {kind::control, u"par"};
  if (symbol == u"'") {
    bool valid = false;
    // After \'e9 this reads byte 0xE9. Without valid hex digits the characters stay in rest_ as
    // ordinary input.
    const auto byte = static_cast<char>(rest_.left(2).toUShort(&valid, 16));
    if (valid) {
      take(2);
      return {.type = kind::escaped_character, .character = from_windows_1252(byte)};
    }
  }
  return {kind::control, symbol};
}

std::optional<int> rtf_tokenizer::parameter() {
  const bool negative = rest_.size() > 1 && rest_[0] == u'-' && is_digit(rest_[1]);
  if (negative) take(1);
  const QStringView digits = take_while(is_digit);
  if (digits.isEmpty()) return std::nullopt;
  bool fits = false;
  const int value = digits.toInt(&fits);
  // A number too large for int saturates, and the negated maximum still fits.
  return (negative ? -1 : 1) * (fits ? value : std::numeric_limits<int>::max());
}

QStringView rtf_tokenizer::take(qsizetype length) {
  // left() cuts an excessive length to what remains, which keeps sliced() within bounds.
  const QStringView taken = rest_.left(length);
  rest_ = rest_.sliced(taken.size());
  return taken;
}

QStringView rtf_tokenizer::take_while(bool (*wanted)(QChar)) {
  return take(std::ranges::find_if_not(rest_, wanted) - rest_.begin());
}

}  // namespace rich_text
