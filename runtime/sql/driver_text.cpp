#include "runtime/sql/driver_text.h"

#include <algorithm>

namespace sql {
namespace {

constexpr QStringView fragile = u"\uFEFF\uFFFE\uFFFF";
// The stand-ins for those, and last the escape, which goes before any of these four that means itself.
constexpr QStringView reserved = u"\uFDEC\uFDED\uFDEE\uFDEF";
constexpr QChar escape = reserved.back();

bool has_any(const QString& text, QStringView units) {
  return std::ranges::any_of(units, [&](QChar unit) { return text.contains(unit); });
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
