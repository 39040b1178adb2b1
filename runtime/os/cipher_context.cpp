/*
 * Derives a key from hashed input and runs data through RC4 with it. Each step fills an optional
 * that the next one checks, so a step called too early returns false and leaves its data alone.
 */
#include "runtime/os/cipher_context.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

namespace os {
namespace {

constexpr int key_bytes_from_hash = 5;
constexpr int key_zero_bytes = 11;

uint8_t* bytes(QByteArray& array) { return reinterpret_cast<uint8_t*>(array.data()); }

QByteArray md5(QByteArray data) {
  md5_ctx state;
  md5_init(&state);
  md5_update(&state, data.size(), bytes(data));
  QByteArray digest(MD5_DIGEST_SIZE, 0);
  md5_digest(&state, digest.size(), bytes(digest));
  return digest;
}

// Key and data are copies, so working in place leaves the caller's bytes as they were.
QByteArray rc4(QByteArray key, QByteArray data) {
  arcfour_ctx state;
  arcfour_set_key(&state, key.size(), bytes(key));
  arcfour_crypt(&state, data.size(), bytes(data), bytes(data));
  return data;
}

// The vectors are from RFC 1321 and RFC 6229.
bool library_is_sound() {
  // Worked out once, on the first call, and kept for the life of the program.
  static const bool sound = md5("abc").toHex() == "900150983cd24fb0d6963f7d28e17f72" &&
                            rc4("\x01\x02\x03\x04\x05", QByteArray(8, 0)).toHex() == "b2396305f03dc027";
  return sound;
}

}  // namespace

bool cipher_context::cryptacquirecontext(const QString& container, const QString& provider) {
  if (!library_is_sound()) return false;
  container_ = container;
  provider_ = provider;
  return true;
}

bool cipher_context::cryptcreatehash() {
  // A second call starts an empty hash and drops what was collected.
  if (provider_) hash_input_.emplace();
  return hash_input_.has_value();
}

bool cipher_context::crypthashdata(const QByteArray& data) {
  if (hash_input_) hash_input_->append(data);
  return hash_input_.has_value();
}

bool cipher_context::cryptderivekey() {
  // The collected input stays, so more data can be added and another key derived.
  if (hash_input_) key_ = md5(*hash_input_).left(key_bytes_from_hash).append(key_zero_bytes, 0);
  return key_.has_value();
}

bool cipher_context::cryptencrypt(QByteArray& data) { return apply_key(data); }

// RC4 combines the data with its key stream by XOR, so the same pass undoes itself.
bool cipher_context::cryptdecrypt(QByteArray& data) { return apply_key(data); }

std::optional<QString> cipher_context::cryptgetprovparam(parameter which) const {
  return which == parameter::name ? provider_ : container_;
}

bool cipher_context::apply_key(QByteArray& data) const {
  if (key_) data = rc4(*key_, data);
  return key_.has_value();
}

}  // namespace os
