/*
 * Makes from a password the text that a database keeps in its place: an Argon2id hash for SQLite,
 * which is also checked here, or a SCRAM verifier, which PostgreSQL checks itself. Either text
 * carries its random salt and its cost, so the same password gives a new text each time, and two
 * texts cannot be compared to see whether the passwords agree. For the verifier the password is
 * first prepared, then salted and stretched into a key, from which the two stored values are
 * derived.
 */
#include "runtime/sql/password_hash.h"

#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <sodium.h>

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace sql {
namespace {

// The count is written into each verifier, so a change here leaves existing ones usable.
constexpr int scram_iterations = 4096;

bool is_right_to_left(char32_t letter) {
  return QChar::direction(letter) == QChar::DirR || QChar::direction(letter) == QChar::DirAL;
}

bool mixes_directions(const QList<uint>& letters) {
  // Text without right-to-left letters, the empty one included, returns here, before first() and
  // last() need a letter.
  if (std::ranges::none_of(letters, is_right_to_left)) return false;
  // Once there is a right-to-left letter, one must stand at both ends and no left-to-right letter
  // anywhere: "אב1" is refused for its last character.
  return !is_right_to_left(letters.first()) || !is_right_to_left(letters.last()) ||
         std::ranges::any_of(letters,
                             [](char32_t letter) { return QChar::direction(letter) == QChar::DirL; });
}

bool is_newer_than_saslprep(char32_t letter) {
  const auto version = QChar::unicodeVersion(letter);
  // Unassigned needs its own test, because its value lies below that of Unicode 3.2.
  return version == QChar::Unicode_Unassigned || version > QChar::Unicode_3_2;
}

// SASLprep (RFC 4013) as PostgreSQL applies it at logon: a password that it rejects is used as it is.
QString prepared(const QString& password) {
  static const QRegularExpression blanks(R"([\x{A0}\x{1680}\x{2000}-\x{200B}\x{202F}\x{205F}\x{3000}])");
  static const QRegularExpression ignored(
      R"([\x{AD}\x{34F}\x{1806}\x{180B}-\x{180D}\x{200C}\x{200D}\x{2060}\x{FE00}-\x{FE0F}\x{FEFF}])");
  static const QRegularExpression prohibited(
      R"([\p{C}\p{Zl}\p{Zp}\x{340}\x{341}\x{2FF0}-\x{2FFB}\x{FFFC}\x{FFFD}])");

  // A no-break space becomes a plain one and a soft hyphen disappears. U+200B lies in the range of
  // `blanks`, so it becomes a space and is not removed.
  const QString mapped = QString(password).replace(blanks, " ").remove(ignored);
  const QList<uint> letters = mapped.toUcs4();
  const bool rejected = mapped.isEmpty() || mapped.contains(prohibited) ||
                        std::ranges::any_of(letters, is_newer_than_saslprep) || mixes_directions(letters);
  // A rejected password goes on exactly as typed, without even the mapping above.
  return rejected ? password : mapped.normalized(QString::NormalizationForm_KC);
}

QByteArray hmac(const QByteArray& key, const QByteArray& message) {
  // Qt takes the message first and the key second, the reverse of this function.
  return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray salted(const QByteArray& password, const QByteArray& salt) {
  QByteArray key(SHA256_DIGEST_SIZE, '\0');
  pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const uint8_t*>(password.constData()),
                     scram_iterations, salt.size(), reinterpret_cast<const uint8_t*>(salt.constData()),
                     key.size(), reinterpret_cast<uint8_t*>(key.data()));
  return key;
}

}  // namespace

QString argon2_hash(const QString& password, hash_effort effort) {
  const bool least = effort == hash_effort::least;
  const QByteArray bytes = password.toUtf8();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  // sodium_init gives 1 when the library is already set up, so only a negative result is a
  // failure.
  if (sodium_init() < 0 ||
      crypto_pwhash_str_alg(hash.data(), bytes.constData(), bytes.size(),
                            least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return {};
  }
  return QString::fromLatin1(hash.data());
}

bool matches_argon2_hash(const QString& password, const QString& hash) {
  const QByteArray bytes = password.toUtf8();
  // Salt and cost are read from the hash, so one made with `least` is checked in the same way. A
  // malformed hash matches nothing.
  return sodium_init() >= 0 &&
         crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString scram_verifier(const QString& password) {
  std::array<quint32, 4> random{};
  QRandomGenerator::system()->fillRange(random.data(), random.size());
  // Four 32-bit numbers make 16 bytes of salt.
  const QByteArray salt(reinterpret_cast<const char*>(random.data()), sizeof random);
  const QByteArray key = salted(prepared(password).toUtf8(), salt);
  // Only a hash of the client's key is kept, so the verifier does not give away the key itself.
  const QByteArray stored_key = QCryptographicHash::hash(hmac(key, "Client Key"), QCryptographicHash::Sha256);
  return QString::fromLatin1("SCRAM-SHA-256$" + QByteArray::number(scram_iterations) + ':' + salt.toBase64() +
                             '$' + stored_key.toBase64() + ':' + hmac(key, "Server Key").toBase64());
}

}  // namespace sql
