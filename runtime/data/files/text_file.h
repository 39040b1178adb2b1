#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace files {

// UTF-16 after its byte-order mark, as spreadsheet programs save "Unicode text"; otherwise UTF-8 with or
// without a byte-order mark, or Windows-1252 when the bytes are not valid UTF-8. Every line ending becomes
// "\n". Nothing when the bytes are no text in these: UTF-16 that is cut short or has a broken pair, or
// NUL bytes without the mark, as in UTF-16 without one or in a workbook.
std::optional<QString> decode_text(QByteArrayView bytes);

enum class read_outcome { read, cannot_open, cannot_read, empty_file, unknown_encoding };

struct text_file {
  read_outcome outcome;
  QString text;  // as `decode_text` gives it

  // Without its line ending, and otherwise as it stands.
  QString first_line() const;
};

text_file read_text_file(const QString& path);

}  // namespace files
