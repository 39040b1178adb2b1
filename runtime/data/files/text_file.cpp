/*
 * Turns the bytes of a file into text, stopping at the first step that fails with an outcome of
 * its own. The leading bytes pick the decoder, and one shared pass then evens out the line
 * endings, whatever the encoding was.
 */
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
    // A "\r" becomes "\n" at once and a "\n" right behind it is dropped. `previous` keeps the
    // character as read, so "\r\n\n" still gives two breaks.
    if (character != u'\n' || previous != u'\r') plain += character == u'\r' ? QChar(u'\n') : character;
    previous = character;
  }
  return plain;
}

// Nothing for an odd byte or a surrogate out of its pair.
std::optional<QString> from_utf_16(QByteArrayView bytes, bool little_endian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  QString text(bytes.size() / 2, Qt::Uninitialized);
  for (qsizetype at = 0; at < text.size(); ++at) {
    const auto first = static_cast<uchar>(bytes[2 * at]);
    const auto second = static_cast<uchar>(bytes[2 * at + 1]);
    // `QChar` takes the low byte first: 41 00 in little-endian order is "A".
    text[at] = little_endian ? QChar(first, second) : QChar(second, first);
  }
  return text.isValidUtf16() ? std::optional(text) : std::nullopt;
}

std::optional<QString> from_8_bits(QByteArrayView bytes) {
  const QByteArrayView byte_order_mark("\xEF\xBB\xBF");
  // NUL is valid UTF-8, so the check below would let it through.
  if (bytes.contains('\0')) return std::nullopt;
  if (bytes.startsWith(byte_order_mark)) bytes = bytes.sliced(byte_order_mark.size());
  // UTF-8 goes first because Windows-1252 text with accents rarely passes as UTF-8: a lone E9 byte
  // fails and is read as "é".
  return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : from_windows_1252(bytes);
}

}  // namespace

std::optional<QString> decode_text(QByteArrayView bytes) {
  const QByteArrayView little_endian_mark("\xFF\xFE");
  const QByteArrayView big_endian_mark("\xFE\xFF");
  std::optional<QString> text;
  if (bytes.startsWith(little_endian_mark) || bytes.startsWith(big_endian_mark)) {
    text = from_utf_16(bytes.sliced(2), bytes.startsWith(little_endian_mark));
  } else {
    text = from_8_bits(bytes);
  }
  if (!text) return std::nullopt;
  return with_plain_line_endings(*text);
}

// Without a line break `indexOf` gives -1, for which `left` returns the whole text.
QString text_file::first_line() const { return text.left(text.indexOf(u'\n')); }

text_file read_text_file(const QString& path) {
  QFile file(path);
  // A device or a pipe may never end.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {read_outcome::cannot_open};
  const QByteArray bytes = file.readAll();
  // Must precede the test for emptiness, or a failed read could pass for an empty file.
  if (file.error() != QFile::NoError) return {read_outcome::cannot_read};
  if (bytes.isEmpty()) return {read_outcome::empty_file};
  const std::optional<QString> text = decode_text(bytes);
  if (!text) return {read_outcome::unknown_encoding};
  // A file with nothing but a byte-order mark has bytes but no text, and counts as empty.
  return {text->isEmpty() ? read_outcome::empty_file : read_outcome::read, *text};
}

}  // namespace files
