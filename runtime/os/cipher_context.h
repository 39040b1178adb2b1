#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace os {

// One RC4 pass under a key derived from an MD5 hash. The steps are called in the order of their
// declaration; each returns false when it fails, or when the step before it did not succeed.
// They are virtual so that a test can make any one of them fail.
class cipher_context {
 public:
  enum class parameter { name, container };

  virtual ~cipher_context() = default;

  // Fails when the installed library does not give the published MD5 and RC4 results.
  // The two names only label the context: they have no effect on a key.
  virtual bool cryptacquirecontext(const QString& container, const QString& provider);
  virtual bool cryptcreatehash();
  virtual bool crypthashdata(const QByteArray& data);
  // The key is the hash's first 5 bytes and 11 zero bytes. Stored logins depend on this.
  virtual bool cryptderivekey();
  // Both work in place and start the key stream afresh.
  virtual bool cryptencrypt(QByteArray& data);
  virtual bool cryptdecrypt(QByteArray& data);

  virtual std::optional<QString> cryptgetprovparam(parameter which) const;

 private:
  bool apply_key(QByteArray& data) const;

  std::optional<QString> provider_;
  std::optional<QString> container_;
  std::optional<QByteArray> hash_input_;
  std::optional<QByteArray> key_;
};

}  // namespace os
