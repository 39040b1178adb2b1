/*
 * Maps bytes to characters through a table of 32 entries for 0x80 to 0x9F; a byte outside that
 * range becomes the character of the same code.
 */
#include "runtime/core/windows_1252.h"

#include <algorithm>
#include <string_view>

namespace {

// The code page is Latin-1 except for these, from byte 0x80 on.
constexpr unsigned first_special = 0x80;
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ";
// Entries are found by position, so one lost or added would shift those after it.
static_assert(specials.size() == 32);

}  // namespace

QChar from_windows_1252(char byte) {
  // A plain char may be signed; without the cast, 0x80 could become a huge number and miss the
  // table.
  const unsigned code = static_cast<unsigned char>(byte);
  const bool special = code >= first_special && code < first_special + specials.size();
  return special ? QChar(specials[code - first_special]) : QChar(code);
}

QString from_windows_1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  std::ranges::transform(bytes, text.begin(), [](char byte) { return from_windows_1252(byte); });
  return text;
}
