#pragma once

#include <QString>

// Qt's drivers and SQLite take U+FEFF or U+FFFE at the start of a text, or of a piece of one, for a
// byte-order mark: they drop it, and after the second they swap the bytes of the rest. SQLite also reads
// U+FFFE and U+FFFF back as U+FFFD. So the three are stored as noncharacters that Unicode leaves to a
// program's own use, one for one, which keeps a text within its column's width.
namespace sql {

QString to_driver_text(QString text);
QString from_driver_text(QString stored);

}  // namespace sql
