/*
 * Packs values into little-endian records and collects the texts of cells in a shared table. A
 * record is its type, its size and its content. Cells must all have added their texts before the
 * table is written, since it opens with both totals.
 */
#include "runtime/data/files/biff.h"

#include <algorithm>

namespace files::biff {
namespace {

constexpr qsizetype max_record_size = 8224;
constexpr int utf16_flag = 1;
constexpr qsizetype unit_size = 2;
// A text's length and flags must share a record with its first character, which may be a surrogate pair.
constexpr qsizetype text_start_size = 3 + 2 * unit_size;

}  // namespace

fields& fields::utf16(QStringView text) {
  const qsizetype start = bytes_.size();
  bytes_.resize(start + text.size() * unit_size);
  qToLittleEndian<quint16>(text.utf16(), text.size(), bytes_.data() + start);
  return *this;
}

// The length takes one byte, so the text may have at most 255 UTF-16 units.
fields& fields::short_text(QStringView text) { return u8(text.size()).u8(utf16_flag).utf16(text); }

void append_record(QByteArray& stream, record_type type, const fields& content) {
  stream += fields().u16(static_cast<int>(type)).u16(content.bytes().size()).bytes();
  stream += content.bytes();
}

int shared_strings::add(const QString& text) {
  // Counts uses, not texts: adding a, b, a returns 0, 1, 0 and leaves three references to two
  // texts.
  ++references_;
  if (const auto known = numbers_.constFind(text); known != numbers_.cend()) return *known;
  texts_ += text;
  return *numbers_.insert(text, texts_.size() - 1);
}

void shared_strings::append_to(QByteArray& stream) const {
  record_type type = record_type::sst;
  fields content;
  const auto room = [&] { return max_record_size - content.bytes().size(); };
  const auto end_record = [&] {
    // Only the first record is the table itself; each later one is a continuation with fresh
    // content.
    append_record(stream, std::exchange(type, record_type::continuation), std::exchange(content, {}));
  };

  content.u32(references_).u32(texts_.size());
  for (QStringView rest : texts_) {
    if (room() < text_start_size) end_record();
    content.u16(rest.size()).u8(utf16_flag);
    while (rest.size() * unit_size > room()) {
      // An odd byte stays unused: after its flags a continuation has 8223 bytes left, which hold
      // 4111 units.
      qsizetype fitting = room() / unit_size;
      // Readers decode each record by itself.
      if (rest[fitting - 1].isHighSurrogate()) --fitting;
      content.utf16(rest.first(fitting));
      rest = rest.sliced(fitting);
      end_record();
      // The rest of a split text starts its record with the flags again, but not with the length.
      content.u8(utf16_flag);
    }
    content.utf16(rest);
  }
  end_record();
}

}  // namespace files::biff
