#include "runtime/data/files/text_file.h"

#include <QFile>
#include <QFileInfo>

#include "runtime/core/windows_1252.h"

namespace files {
namespace {

QString with_plain_line_endings(QStringView text) {
  QString plain;
  plain.reserve(text.size());
  QChar previous;
  for (const QChar character : text) {
    if (character != u'\n' || previous != u'\r') plain += character == u'\r' ? QChar(u'\n') : character;
    previous = character;
  }
  return plain;
}

}  // namespace

QString decode_text(QByteArrayView bytes) {
  const QByteArrayView byte_order_mark("\xEF\xBB\xBF");
  if (bytes.startsWith(byte_order_mark)) bytes = bytes.sliced(byte_order_mark.size());
  return with_plain_line_endings(bytes.isValidUtf8() ? QString::fromUtf8(bytes) : from_windows_1252(bytes));
}

QString text_file::first_line() const { return text.left(text.indexOf(u'\n')); }

text_file read_text_file(const QString& path) {
  QFile file(path);
  // A device or a pipe may never end.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {read_outcome::cannot_open};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFile::NoError) return {read_outcome::cannot_read};
  const QString text = decode_text(bytes);
  return {text.isEmpty() ? read_outcome::empty_file : read_outcome::read, text};
}

}  // namespace files
