#pragma once

#include <QByteArrayView>
#include <QString>

namespace files {

// UTF-8 with or without a byte-order mark, or Windows-1252 when the bytes are not valid UTF-8.
// Every line ending becomes "\n".
QString decode_text(QByteArrayView bytes);

enum class read_outcome { read, cannot_open, cannot_read, empty_file };

struct text_file {
  read_outcome outcome;
  QString text;  // as `decode_text` gives it

  // Without its line ending, and otherwise as it stands.
  QString first_line() const;
};

text_file read_text_file(const QString& path);

}  // namespace files
