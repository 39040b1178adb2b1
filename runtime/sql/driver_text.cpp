#include "runtime/sql/driver_text.h"

#include <algorithm>
#include <cstring>

namespace sql {
namespace {

constexpr QStringView fragile = u"\uFEFF\uFFFE\uFFFF";
// The stand-ins for those, and last the escape, which goes before any of these four that means itself.
constexpr QStringView reserved = u"\uFDEC\uFDED\uFDEE\uFDEF";
constexpr QChar escape = reserved.back();

// Every text read or written passes here, and most have no unit with its top bit set: four are tested at
// once.
bool has_high_unit(QStringView text) {
  constexpr qsizetype units_in_word = 4;
  quint64 all = 0;
  for (; text.size() >= units_in_word; text = text.sliced(units_in_word)) {
    quint64 word = 0;
    std::memcpy(&word, text.utf16(), sizeof word);
    all |= word;
  }
  for (const QChar unit : text) all |= unit.unicode();
  return (all & 0x8000'8000'8000'8000) != 0;
}

bool has_any(const QString& text, QStringView units) {
  return has_high_unit(text) && std::ranges::any_of(units, [&](QChar unit) { return text.contains(unit); });
}

}  // namespace

QString to_driver_text(QString text) {
  if (!has_any(text, fragile) && !has_any(text, reserved)) return text;
  QString stored;
  for (const QChar unit : std::as_const(text)) {
    if (reserved.contains(unit)) stored += escape;
    const qsizetype index = fragile.indexOf(unit);
    stored += index < 0 ? unit : reserved[index];
  }
  return stored;
}

QString from_driver_text(QString stored) {
  if (!has_any(stored, reserved)) return stored;
  QString text;
  for (qsizetype at = 0; at < stored.size(); ++at) {
    const QChar unit = stored.at(at);
    if (unit == escape) {
      text += ++at < stored.size() ? stored.at(at) : escape;
    } else {
      const qsizetype index = reserved.indexOf(unit);
      text += index < 0 ? unit : fragile[index];
    }
  }
  return text;
}

}  // namespace sql
