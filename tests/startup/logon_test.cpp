/*
 * Starts the program through its logon window on both engines and checks who gets in, what a
 * failure tells the user and what is remembered for the next start. The script for the window and
 * the messages it may raise are registered first, then the program is opened and its return code
 * compared. Tests that need a running program and not the window itself use log_on.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QPixmapCache>
#include <QTest>

#include "app/setup/settings.h"
#include "dravo/logon/w_logon.h"
#include "runtime/os/profile.h"
#include "runtime/os/protection.h"
#include "runtime/os/registry.h"
#include "tests/support/app_test.h"

namespace {

const QString logon_key = R"(HKEY_CURRENT_USER\Software\Korvane\Examora\logon)";

class logon_test : public app_test {
 protected:
  // Replaces the set-up of app_test with nothing, so that each test decides for itself how the
  // program is started.
  void SetUp() override {}

  int start(const std::function<void(w_logon&)>& work) {
    // The old program has to be gone before the new one is made. Assigning straight away would
    // construct the second while the first still exists.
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
              // Four entries but three attempts: the empty one only brings the request for a
              // password and does not count. The others differ from "kelp" in case, in a trailing
              // blank, and in a text that would supply a password of its own if it were pasted
              // unquoted into a connection string. The third refusal ends the program with
              // "Connect failed." instead of another "incorrect".
              for (const char* password : {"", "KELP", "x;PWD=kelp", "kelp "}) enter_password(password);
            }),
            failure);
  // Ends the program before looking, so that anything it writes on its way out is included.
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
  // Nobody was asked about the password at the source "nowhere", so the message must not blame it.
  EXPECT_FALSE(user.messages.at(0).text.contains("incorrect"));
  EXPECT_EQ(SQLCA->is_password, test_database::password());
}

// A port of this computer on which nothing listens.
int closed_port() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, which lets the system choose a free one; getsockname then tells
  // which. The socket never listens and is closed again, so a connection to that port is refused
  // at once. The result is in host byte order.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
  EXPECT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
  close(socket);
  return ntohs(address.sin_port);
}

TEST_P(logon_test, a_missing_source_and_a_server_out_of_reach_are_told_in_plain_words) {
  static const int port = closed_port();  // the driver manager may keep what it read of the file
  setup::odbc_sources sources;
  sources.define("closed", {"localhost", port, "examora"});
  sources.save();
  sources.keep();
  user.expect_real_message("The data source room 5 is not set up on this workstation.", Qt::Key_Return);
  user.expect_message("Connection to server at \"localhost\"");
  EXPECT_EQ(start([&](w_logon& logon) {
              // All three sources are tried in the same window. The first two fail with their
              // messages and the last one logs on, which is why start still reports success.
              for (const QString& source : QStringList{"room 5", "closed", db.source()}) {
                logon.dw_logon.setitem(1, "s_database", source);
                act::type_into(logon.dw_logon, 1, "s_password",
                               "kelp");  // no window manager gives it the focus
                act::press(Qt::Key_Return);
              }
            }),
            success);
  // The suggested command has to work when copied, so a source name with a blank in it stands in
  // quotes.
  EXPECT_THAT(user.messages.at(0).text.toStdString(),
              testing::AllOf(testing::HasSubstr("\n\nexamora-setup --source-only --server SERVER --source "
                                                "\"room 5\"\n\n"),
                             testing::EndsWith("a port other than 5432, add --port and its number.")));
  const QString unreachable = user.messages.at(1).text;
  // The PostgreSQL client library breaks its messages into lines with tabs, which must be smoothed
  // out before they are shown.
  EXPECT_FALSE(unreachable.contains(u'\t') || unreachable.contains(u'\n')) << unreachable.toStdString();
  EXPECT_THAT(unreachable.toStdString(), testing::HasSubstr(std::to_string(port)));
}

TEST_P(logon_test, paints_the_picture_drawn_while_it_was_made) {
  user.expect_message("Connect failed.");
  EXPECT_EQ(start([](w_logon& logon) {
              QPixmapCache::clear();  // of earlier tests, which a new program does not have
              EXPECT_TRUE(QTest::qWaitForWindowExposed(&logon));
              // repaint() paints before it returns, where update() would only queue the work, so
              // taken() can be asked on the next line.
              logon.dw_logon.repaint();
              EXPECT_TRUE(logon.picture_ahead->taken());
              act::click(logon.cb_cancel);
            }),
            failure);
}

TEST_P(logon_test, proposes_the_last_user_and_the_protected_password) {
  db.add_login("ann", "her own");
  // This first logon makes "ann" the user to be proposed. The registry value then supplies her
  // password in protected form, and the second start gets in with a click on OK and nothing typed.
  log_on("ann", "her own");
  os::registryset(logon_key, "default_pw", *os::protect_text("her own"));
  ASSERT_EQ(start([](w_logon& logon) { act::click(logon.cb_ok); }), success);
  settle();
  EXPECT_EQ(frame().inv_statusbar.of_getvalue("userid"), "ann");
}

TEST_P(logon_test, reads_the_company_details) {
  // The values cover four treatments: a plain text is taken over, " 12 " loses its blanks, a text
  // of blanks alone counts as no value, and a null version is worded as "Not Set".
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
  // No logon window is expected, as the program has to give up before it gets that far.
  EXPECT_EQ(dravo().open(), failure);
}

TEST_P(logon_test, ids_are_drawn_once_or_not_at_all) {
  log_on();
  // A block of three returns its first id, 1, and reserves 2 and 3 with it, so the next successful
  // draw gives 4. The failed update and the unknown key in between return an empty text and use up
  // nothing.
  EXPECT_EQ(gnv_app->of_generate_key("result_id", 3), "1");
  fail_once("UPDATE");
  EXPECT_EQ(gnv_app->of_generate_key("result_id"), "");
  EXPECT_EQ(gnv_app->of_generate_key("no such key"), "");
  EXPECT_EQ(gnv_app->of_generate_key("result_id"), "4");
  // Drawing is part of the open transaction, so a rollback gives the ids back and the count starts
  // at 1 again.
  SQLCA->rollback();
  EXPECT_EQ(gnv_app->of_generate_key("result_id"), "1");
}

}  // namespace
