/*
 * Tests what is kept for each user on disk: profile files, registry values and protected texts.
 * The fixture points the XDG variables at folders below a temporary directory, so a change of user
 * is a change of these variables, and the real settings stay untouched. The tests write, read
 * back, and then change user, letter case or the stored text to see what is still found.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "runtime/os/private_file.h"
#include "runtime/os/profile.h"
#include "runtime/os/protection.h"
#include "runtime/os/registry.h"
#include "tests/support/printers.h"

namespace {

class settings : public testing::Test {
 protected:
  // The members below have saved the outer values by the time this body runs, so the destructor
  // can put them back.
  settings() { become("ann"); }
  ~settings() override {
    qputenv("XDG_CONFIG_HOME", config_);
    qputenv("XDG_DATA_HOME", data_);
  }

  void become(const QString& user) {
    qputenv("XDG_CONFIG_HOME", homes_.filePath(user + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", homes_.filePath(user + "/data").toUtf8());
  }

  static void expect_one_private_file_in(const QString& folder) {
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    // Exactly one file also means that no temporary file was left beside it. A failed assertion
    // leaves this helper only, not the test that calls it.
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(files[0].permissions() & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther));
  }

 private:
  QTemporaryDir homes_;
  QByteArray config_ = qgetenv("XDG_CONFIG_HOME");
  QByteArray data_ = qgetenv("XDG_DATA_HOME");
};

TEST_F(settings, a_profile_value_is_the_rest_of_its_line) {
  EXPECT_FALSE(os::profile_has_section("test.ini", "Main"));
  // The text starts with a byte order mark and mixes both kinds of line ending, which must not end
  // up in a name or a value.
  ASSERT_TRUE(os::write_private_file(os::config_folder() + "/test.ini",
                                     "\xef\xbb\xbf[Main]\r\n"
                                     "; Hidden=1\n"
                                     " Parm = Connect='DSN=a;b',\"c\\d\" \r\n"
                                     "Blank=\n"
                                     "[Bare]\n"
                                     "[Other]\n"
                                     "Name=Zoë"));
  // Blanks around the name and the value are dropped, while equals signs, semicolons, quotes and
  // backslashes inside the value are kept.
  EXPECT_EQ(os::profilestring("test.ini", "MAIN", "parm"), "Connect='DSN=a;b',\"c\\d\"");
  EXPECT_EQ(os::profilestring("test.ini", "Other", "Name"), "Zoë");
  // A key that is there without a value gives an empty text; the fallback is for missing keys.
  EXPECT_EQ(os::profilestring("test.ini", "Main", "Blank", "fallback"), "");
  // Name stands in another section, and a line that begins with a semicolon yields no key, with or
  // without the semicolon.
  for (const char* key : {"Name", "Hidden", "; Hidden"}) {
    EXPECT_EQ(os::profilestring("test.ini", "Main", key, "fallback"), "fallback");
  }
  EXPECT_TRUE(os::profile_has_section("test.ini", "bare"));
  EXPECT_FALSE(os::profile_has_section("test.ini", "Absent"));
}

TEST_F(settings, registry_values_are_kept_by_user_key_and_name) {
  ASSERT_TRUE(os::registryset("Soft\\App", "style", "old"));
  ASSERT_TRUE(os::registryset("Soft\\App", "empty", ""));
  // Key and name differ from the first entry in letter case only, so this replaces the old value.
  // The line break and the quotes must survive the way to the file and back.
  ASSERT_TRUE(os::registryset("soft\\app", "Style", "two\n\"lines\""));
  EXPECT_EQ(os::registryget("SOFT\\App", "STYLE"), "two\n\"lines\"");
  EXPECT_EQ(os::registryget("Soft\\App", "empty"), "");
  EXPECT_EQ(os::registryget("Soft", "style"), std::nullopt);
  expect_one_private_file_in(os::config_folder());
  become("bob");
  EXPECT_EQ(os::registryget("Soft\\App", "style"), std::nullopt);
}

TEST_F(settings, a_folder_that_cannot_be_made_fails_the_write) {
  // Puts a file where the folder belongs, so the folder cannot be created.
  ASSERT_TRUE(os::write_private_file(os::config_folder(), "a file in the way"));
  ASSERT_TRUE(os::write_private_file(os::data_folder(), "a file in the way"));
  EXPECT_FALSE(os::registryset("App", "style", "list"));
  EXPECT_EQ(os::protect_text("secret"), std::nullopt);
}

TEST_F(settings, a_protected_text_opens_only_undamaged_and_for_its_user) {
  const QString sealed = os::protect_text("sécret").value();
  // Sealing the same text twice gives different results, so equal texts cannot be recognised by
  // their sealed form.
  EXPECT_NE(os::protect_text("sécret"), sealed);
  EXPECT_EQ(os::unprotect_text(sealed), "sécret");
  expect_one_private_file_in(os::data_folder());
  // A shortened text, one that was never sealed and an empty one give no value, not a wrong one.
  for (const QString& damaged : {sealed.chopped(4), QString("sécret"), QString()}) {
    EXPECT_EQ(os::unprotect_text(damaged), std::nullopt);
  }
  become("bob");
  EXPECT_EQ(os::unprotect_text(sealed), std::nullopt);
  // Up to here bob has sealed nothing. Once he has a key of his own, the second attempt shows that
  // a wrong key is refused just like a missing one.
  ASSERT_TRUE(os::protect_text("makes bob's key"));
  EXPECT_EQ(os::unprotect_text(sealed), std::nullopt);
}

}  // namespace
