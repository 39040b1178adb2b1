#include <QFile>

#include "dravo/logon/w_logon.h"
#include "runtime/os/profile.h"
#include "runtime/os/protection.h"
#include "runtime/os/registry.h"
#include "tests/support/app_test.h"

namespace {

const QString logon_key = R"(HKEY_CURRENT_USER\Software\Korvane\Examora\logon)";

class logon_test : public app_test {
 protected:
  void SetUp() override {}

  int start(const std::function<void(w_logon&)>& work) {
    program.reset();
    program = std::make_unique<dravo>();
    user.expect_dialog<w_logon>(work);
    return program->open();
  }

  static void enter_password(const QString& password) {
    act::type(password);
    act::press(Qt::Key_Return);
  }
};
ON_BOTH_ENGINES(logon_test);

TEST_P(logon_test, three_refused_attempts_end_the_program_and_keep_the_settings) {
  os::registryset(logon_key, "listview", "ListViewReport");
  user.expect_message("Please enter a password to logon.");
  user.expect_message("The User Id or Password is incorrect.");
  user.expect_message("The User Id or Password is incorrect.");
  user.expect_message("Connect failed.");
  EXPECT_EQ(start([](w_logon&) {
              for (const char* password : {"", "KELP", "x;PWD=kelp", "kelp "}) enter_password(password);
            }),
            failure);
  program.reset();
  EXPECT_EQ(os::registryget(logon_key, "listview"), "ListViewReport");
}

TEST_P(logon_test, each_attempt_uses_the_source_shown) {
  user.expect_message("");
  EXPECT_EQ(start([&](w_logon& logon) {
              logon.dw_logon.setitem(1, "s_database", "nowhere");
              enter_password("kelp");
              logon.dw_logon.setitem(1, "s_database", db.source());
              enter_password("kelp");
            }),
            success);
  EXPECT_FALSE(user.messages.at(0).text.contains("incorrect"));
  EXPECT_EQ(SQLCA->is_password, test_database::password());
}

TEST_P(logon_test, proposes_the_last_user_and_the_protected_password) {
  db.add_login("ann", "her own");
  log_on("ann", "her own");
  os::registryset(logon_key, "default_pw", *os::protect_text("her own"));
  EXPECT_EQ(start([](w_logon& logon) { act::click(logon.cb_ok); }), success);
  settle();
  EXPECT_EQ(frame().inv_statusbar.of_getvalue("userid"), "ann");
}

TEST_P(logon_test, reads_the_company_details) {
  for (const auto& [parameter, value] : {std::pair<const char*, scalar>{"system header", "Head Office"},
                                         {"ABN", " 12 "},
                                         {"fax", " "},
                                         {"database version", {}}}) {
    db.execute("UPDATE system_parameters SET value = ? WHERE parameter = ?", {value, parameter});
  }
  log_on();
  EXPECT_EQ(frame().windowTitle(), "Examora - Head Office");
  EXPECT_EQ(gnv_app->is_abn, "12");
  EXPECT_EQ(gnv_app->is_com_fax, std::nullopt);
  EXPECT_EQ(gnv_app->is_version, "Program Version 2.30       Database Version Not Set");
}

TEST_P(logon_test, stops_without_a_profile) {
  QFile::remove(os::config_folder() + "/user.ini");
  user.expect_message("Initialization failed from file user.ini");
  EXPECT_EQ(dravo().open(), failure);
}

TEST_P(logon_test, ids_are_drawn_once_or_not_at_all) {
  log_on();
  EXPECT_EQ(gnv_app->of_generate_key("result_id", 3), "1");
  fail_once("UPDATE");
  EXPECT_EQ(gnv_app->of_generate_key("result_id"), "");
  EXPECT_EQ(gnv_app->of_generate_key("no such key"), "");
  EXPECT_EQ(gnv_app->of_generate_key("result_id"), "4");
  SQLCA->rollback();
  EXPECT_EQ(gnv_app->of_generate_key("result_id"), "1");
}

}  // namespace
