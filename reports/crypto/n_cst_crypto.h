#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "runtime/os/cipher_context.h"

// Encrypts a text with a pass phrase, to the same result on every workstation. The result is an
// eight-character counter prefix and the cipher text of the data's UTF-8 bytes, one Latin-1 character for
// each byte, and holds no line break, zero, tab, semicolon or quote.
// A failure shows its message and gives the empty text. Nothing else here needs a display.
class n_cst_crypto {
 public:
  using context_source = std::function<std::unique_ptr<os::cipher_context>()>;

  n_cst_crypto() = default;
  n_cst_crypto(context_source new_context, quint32 counter_limit);

  QString encryptdata(const QString& data, const QString& password) const;
  // Validates nothing: a wrong pass phrase or a damaged text gives other characters.
  QString decryptdata(const QString& data, const QString& password) const;

  // One pass under `password` itself, without a counter.
  QString encryptdecrypt(const QString& data, const QString& password, bool encrypt) const;

  static QString encryptnumber(quint32 lnumber);
  static quint32 decryptnumber(const QString& snumber);

  QString getcspdetails() const;

 private:
  std::unique_ptr<os::cipher_context> acquire_context() const;
  std::optional<QByteArray> cipher_pass(QByteArray data, const QString& password, bool encrypt) const;

  context_source new_context_ = [] { return std::make_unique<os::cipher_context>(); };
  quint32 counter_limit_ = 99'999'999;
};
