#include "reports/crypto/n_cst_crypto.h"

#include <algorithm>
#include <string_view>

#include "runtime/ui/dialogs.h"

namespace {

constexpr char service_provider[] = "Microsoft Base Cryptographic Provider v1.0";
constexpr char key_container[] = "Ojsixflub";

// Each character plus any digit is a letter. Stored logins depend on this value.
constexpr std::string_view number_encrypt_password = "KeAmLpGd";
constexpr int prefix_length = number_encrypt_password.size();

// These would end a quoted SQL text or an entry of a connection string.
bool is_excluded(char byte) {
  using namespace std::string_view_literals;
  return "\r\n\0\t;'\""sv.find(byte) != std::string_view::npos;
}

std::nullopt_t failed(const QString& text) {
  messagebox("DEBUG", text);
  return std::nullopt;
}

}  // namespace

n_cst_crypto::n_cst_crypto(context_source new_context, quint32 counter_limit)
    : new_context_(std::move(new_context)), counter_limit_(counter_limit) {}

QString n_cst_crypto::encryptdata(const QString& data, const QString& password) const {
  for (quint32 lencryptioncount = 0; lencryptioncount < counter_limit_; ++lencryptioncount) {
    const auto cipher = cipher_pass(data.toUtf8(), password + QString::number(lencryptioncount), true);
    if (!cipher) return {};
    if (std::ranges::none_of(*cipher, is_excluded)) {
      return encryptnumber(lencryptioncount) + QString::fromLatin1(*cipher);
    }
  }
  messagebox("EncryptData", "This data cannot be successfully encrypted");
  return {};
}

QString n_cst_crypto::decryptdata(const QString& data, const QString& password) const {
  return encryptdecrypt(data.mid(prefix_length), password + QString::number(decryptnumber(data)), false);
}

QString n_cst_crypto::encryptdecrypt(const QString& data, const QString& password, bool encrypt) const {
  const QByteArray result =
      cipher_pass(encrypt ? data.toUtf8() : data.toLatin1(), password, encrypt).value_or(QByteArray());
  return encrypt ? QString::fromLatin1(result) : QString::fromUtf8(result);
}

QString n_cst_crypto::encryptnumber(quint32 lnumber) {
  const QString digits = QString::number(lnumber).rightJustified(prefix_length, u'0');
  QString prefix;
  for (int i = 0; i < prefix_length; ++i)
    prefix += QChar(number_encrypt_password[i] + digits[i].digitValue());
  return prefix;
}

quint32 n_cst_crypto::decryptnumber(const QString& snumber) {
  quint32 number = 0;
  for (int i = 0; i < prefix_length; ++i) {
    const quint32 code = i < snumber.size() ? snumber[i].unicode() : 0;
    number = number * 10 + code - number_encrypt_password[i];
  }
  return number;
}

QString n_cst_crypto::getcspdetails() const {
  const auto context = acquire_context();
  if (!context) return {};
  QString details;
  if (const auto name = context->cryptgetprovparam(os::cipher_context::parameter::name)) {
    details += "Cryptographic Service Provider name: " + *name;
  }
  if (const auto container = context->cryptgetprovparam(os::cipher_context::parameter::container)) {
    details += "\r\nKey Container name: " + *container;
  }
  return details;
}

std::unique_ptr<os::cipher_context> n_cst_crypto::acquire_context() const {
  auto context = new_context_();
  if (context->cryptacquirecontext(key_container, service_provider)) return context;
  failed(
      "Error during CryptAcquireContext for a new key container.\r\n"
      "A container with this name probably already exists.");
  return nullptr;
}

// Stops at the first failed step, so that the data never comes back unenciphered.
std::optional<QByteArray> n_cst_crypto::cipher_pass(QByteArray data, const QString& password,
                                                    bool encrypt) const {
  const auto context = acquire_context();
  if (!context) return std::nullopt;
  if (!context->cryptcreatehash()) return failed("Error during CryptCreateHash!");
  if (!context->crypthashdata(password.toUtf8())) return failed("Error during CryptHashData.");
  if (!context->cryptderivekey()) return failed("Error during CryptDeriveKey!");
  if (encrypt && !context->cryptencrypt(data)) return failed("Error during CryptEncrypt.");
  if (!encrypt && !context->cryptdecrypt(data)) return failed("Error during CryptDecrypt.");
  return data;
}
