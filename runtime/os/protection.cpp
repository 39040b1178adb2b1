/*
 * Encrypts and authenticates texts with libsodium's secretbox, under a key read from its file on
 * each call. protect_text makes that key when there is none; unprotect_text never does, and gives
 * nothing instead.
 */
#include "runtime/os/protection.h"

#include <sodium.h>

#include "runtime/os/private_file.h"
#include "runtime/os/profile.h"

namespace os {
namespace {

constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype overhead = nonce_size + crypto_secretbox_MACBYTES;

unsigned char* bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }

QString key_file() { return data_folder() + "/protection.key"; }

std::optional<QByteArray> stored_key() {
  auto key = read_file(key_file());
  // A key of the wrong length counts as none.
  if (key && key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
  return key;
}

std::optional<QByteArray> new_key() {
  QByteArray key(crypto_secretbox_KEYBYTES, 0);
  crypto_secretbox_keygen(bytes(key));
  // Stored before it is used, as a text sealed with a lost key could never be opened.
  if (!write_private_file(key_file(), key)) return std::nullopt;
  return key;
}

}  // namespace

std::optional<QString> protect_text(const QString& text) {
  if (sodium_init() < 0) return std::nullopt;
  auto key = stored_key();
  if (!key) key = new_key();
  if (!key) return std::nullopt;

  QByteArray plain = text.toUtf8();
  // Laid out as nonce, tag, then encrypted text: 5 bytes of text make a box of 24 + 16 + 5 = 45.
  QByteArray box(overhead + plain.size(), 0);
  randombytes_buf(bytes(box), nonce_size);
  crypto_secretbox_easy(bytes(box) + nonce_size, bytes(plain), plain.size(), bytes(box), bytes(*key));
  return QString::fromLatin1(box.toBase64());
}

std::optional<QString> unprotect_text(const QString& sealed) {
  auto key = stored_key();
  QByteArray box = QByteArray::fromBase64(sealed.toLatin1());
  // Anything shorter cannot hold a nonce and a tag, and would make the sizes below negative.
  if (sodium_init() < 0 || !key || box.size() < overhead) return std::nullopt;

  QByteArray plain(box.size() - overhead, 0);
  const int result = crypto_secretbox_open_easy(bytes(plain), bytes(box) + nonce_size,
                                                box.size() - nonce_size, bytes(box), bytes(*key));
  if (result != 0) return std::nullopt;
  return QString::fromUtf8(plain);
}

}  // namespace os
