#include "reports/crypto/n_cst_crypto.h"

#include <gmock/gmock.h>

#include "runtime/ui/dialogs.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;

const QString pass_phrase = "gr4pefru1tonthesh3lfisr1pe";

// The real context, but for one step that fails.
class faulty_context : public os::cipher_context {
 public:
  explicit faulty_context(QString step) : step_(std::move(step)) {}

  bool cryptacquirecontext(const QString& container, const QString& provider) override {
    return step_ != "acquire" && cipher_context::cryptacquirecontext(container, provider);
  }
  bool cryptcreatehash() override { return step_ != "create" && cipher_context::cryptcreatehash(); }
  bool crypthashdata(const QByteArray& data) override {
    return step_ != "hash" && cipher_context::crypthashdata(data);
  }
  bool cryptderivekey() override { return step_ != "derive" && cipher_context::cryptderivekey(); }
  bool cryptencrypt(QByteArray& data) override {
    return step_ != "encrypt" && cipher_context::cryptencrypt(data);
  }
  bool cryptdecrypt(QByteArray& data) override {
    return step_ != "decrypt" && cipher_context::cryptdecrypt(data);
  }
  std::optional<QString> cryptgetprovparam(parameter which) const override {
    if (step_ == "name" && which == parameter::name) return std::nullopt;
    return cipher_context::cryptgetprovparam(which);
  }

 private:
  QString step_;
};

n_cst_crypto failing_at(const QString& step, quint32 counter_limit = 100) {
  return {[step] { return std::make_unique<faulty_context>(step); }, counter_limit};
}

class encryption : public testing::Test {
 protected:
  encryption() {
    ui::dialogs().show_message = [this](const ui::message& box) {
      boxes.append(box.title + ": " + box.text);
      return reply::ok;
    };
  }
  ~encryption() override { ui::dialogs() = seam_; }

  n_cst_crypto crypto;
  QStringList boxes;

 private:
  ui::dialog_seam seam_ = ui::dialogs();
};

// Computed with Python's hashlib and a textbook RC4. A change here locks users out of their databases.
TEST_F(encryption, gives_the_pinned_results_and_reverses_them) {
  const struct {
    QString data, password, prefix;
    QByteArray cipher_hex;
  } cases[] = {
      {"kelpkelp", pass_phrase, "KeAmLpGe", "bb29f36d5dcd29c7"},
      {"", pass_phrase, "KeAmLpGd", ""},
      {"Grüße€Grüße€", "schlüssel", "KeAmLpGe", "c631590f6a5114a9cef5f4646448f08aaf07ecc7"},
      {"secret", "phrase56", "KeAmLpGe", "bb23f54885c5"},
      {"correct horse battery staple correct horse battery staple ", pass_phrase, "KeAmLpGh",
       "f4a13574afff5c3aba115321d2eea544d015790b4baedd8b81b677034db96ce2fe1b262f79777dab0c019d2e913daa38c4e1b"
       "e934a96074f5a55"},
  };
  for (const auto& [data, password, prefix, cipher_hex] : cases) {
    const QString encrypted = prefix + QString::fromLatin1(QByteArray::fromHex(cipher_hex));
    EXPECT_EQ(crypto.encryptdata(data, password), encrypted);
    EXPECT_EQ(crypto.decryptdata(encrypted, password), data);
  }
  EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(encryption, results_hold_no_excluded_character) {
  for (int i = 0; i < 500; ++i) {
    const QString encrypted = crypto.encryptdata("a password, written twice", QString("phrase %1/").arg(i));
    ASSERT_EQ(encrypted.size(), 8 + 25);
    for (const char16_t excluded : {13, 10, 0, 9, 59, 39, 34})
      ASSERT_FALSE(encrypted.contains(QChar(excluded)));
  }
}

TEST_F(encryption, a_single_pass_keeps_zero_bytes) {
  const QString data = QString("a") + QChar(0) + "b";
  EXPECT_EQ(crypto.encryptdecrypt(crypto.encryptdecrypt(data, "key", true), "key", false), data);
}

TEST_F(encryption, decrypting_validates_nothing) {
  EXPECT_NE(crypto.decryptdata(crypto.encryptdata("secret", "right"), "wrong"), "secret");
  EXPECT_EQ(crypto.decryptdata("Ke", pass_phrase), "");
  EXPECT_THAT(boxes, ElementsAre());
}

TEST_F(encryption, the_prefix_adds_each_digit_to_its_letter) {
  EXPECT_EQ(n_cst_crypto::encryptnumber(12'345'679), "LgDqQvNm");
  EXPECT_EQ(n_cst_crypto::decryptnumber("LgDqQvNm and the rest"), 12'345'679u);
  EXPECT_EQ(n_cst_crypto::decryptnumber("KeAmLpG"), quint32(-'d'));
}

TEST_F(encryption, a_failed_step_shows_one_message_and_gives_nothing) {
  const std::pair<QString, QString> cases[] = {
      {"acquire",
       "Error during CryptAcquireContext for a new key container.\r\n"
       "A container with this name probably already exists."},
      {"create", "Error during CryptCreateHash!"},
      {"hash", "Error during CryptHashData."},
      {"derive", "Error during CryptDeriveKey!"},
      {"encrypt", "Error during CryptEncrypt."},
      {"decrypt", "Error during CryptDecrypt."},
  };
  for (const auto& [step, text] : cases) {
    boxes.clear();
    const n_cst_crypto faulty = failing_at(step);
    EXPECT_EQ(
        step == "decrypt" ? faulty.decryptdata("KeAmLpGdabc", "key") : faulty.encryptdata("it's", "key"), "");
    EXPECT_THAT(boxes, ElementsAre("DEBUG: " + text));
  }
}

TEST_F(encryption, the_search_gives_up_at_its_limit) {
  EXPECT_EQ(failing_at("no step").encryptdata(QString(2000, u'x'), pass_phrase), "");
  EXPECT_THAT(boxes, ElementsAre("EncryptData: This data cannot be successfully encrypted"));
}

TEST_F(encryption, the_details_leave_out_what_cannot_be_read) {
  const QString container = "\r\nKey Container name: Ojsixflub";
  EXPECT_EQ(crypto.getcspdetails(),
            "Cryptographic Service Provider name: Microsoft Base Cryptographic Provider v1.0" + container);
  EXPECT_EQ(failing_at("name").getcspdetails(), container);
  EXPECT_THAT(boxes, ElementsAre());
  EXPECT_EQ(failing_at("acquire").getcspdetails(), "");
  EXPECT_EQ(boxes.size(), 1);
}

}  // namespace
