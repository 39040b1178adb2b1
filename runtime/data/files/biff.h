#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QtEndian>

// The building blocks of a BIFF8 stream, the content of an .xls workbook.
namespace files::biff {

enum class record_type : quint16 {
  eof = 0x000A,
  font = 0x0031,
  continuation = 0x003C,
  window1 = 0x003D,
  codepage = 0x0042,
  colinfo = 0x007D,
  boundsheet = 0x0085,
  xf = 0x00E0,
  sst = 0x00FC,
  labelsst = 0x00FD,
  dimensions = 0x0200,
  number = 0x0203,
  window2 = 0x023E,
  style = 0x0293,
  bof = 0x0809,
};

// The little-endian fields of one record.
class fields {
 public:
  fields& u8(int value) { return add(static_cast<quint8>(value)); }
  fields& u16(int value) { return add(static_cast<quint16>(value)); }
  fields& u32(qint64 value) { return add(static_cast<quint32>(value)); }
  fields& real(double value) { return add(value); }
  fields& utf16(QStringView text);
  fields& short_text(QStringView text);

  const QByteArray& bytes() const { return bytes_; }

 private:
  template <class T>
  fields& add(T value) {
    char little_endian[sizeof value];
    qToLittleEndian(value, little_endian);
    bytes_.append(little_endian, sizeof value);
    return *this;
  }

  QByteArray bytes_;
};

void append_record(QByteArray& stream, record_type type, const fields& content = {});

// The texts of all cells, each stored once.
class shared_strings {
 public:
  static constexpr qsizetype max_length = 0xFFFF;

  // The number by which a cell refers to `text`, which is at most `max_length` long.
  int add(const QString& text);
  void append_to(QByteArray& stream) const;

 private:
  QStringList texts_;
  QHash<QString, int> numbers_;
  int references_ = 0;
};

}  // namespace files::biff
