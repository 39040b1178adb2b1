/*
 * Runs the set-up command, through setup::run or as a program of its own, and checks what it
 * leaves behind: the profile, the ODBC source file, and the embedded database or the one on a
 * server. The set_up fixture clears the workstation before each test, and run() scripts the
 * answers to the prompts and gathers the output. The server_set_up fixture also wipes the test
 * server. A result is then proved by logs_on, which makes a real connection and a query.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "app/setup/command.h"
#include "app/setup/settings.h"
#include "reports/crypto/n_cst_crypto.h"
#include "runtime/os/private_file.h"
#include "runtime/os/profile.h"
#include "runtime/os/registry.h"
#include "tests/support/printers.h"
#include "tests/support/test_server.h"

using testing::HasSubstr;

namespace {

// The read and write bits of group and others; a private file must carry none of them.
constexpr auto for_others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

QString setting(const QString& section, const QString& key) {
  return os::profilestring("user.ini", section, key);
}

QString odbc_file() { return qEnvironmentVariable("ODBCINI"); }

// The password that reaches the database is the typed one doubled and then encrypted with the pass
// phrase, so "ab" goes out as the encrypted form of "abab". The query shows that the database has
// its contents too, beyond accepting the logon.
bool logs_on(const QString& source, const QString& typed,
             const QString& pass_phrase = "gr4pefru1tonthesh3lfisr1pe") {
  sql::transaction database;
  return database.connect(source, "dravo", n_cst_crypto().encryptdata(typed + typed, pass_phrase)) ==
             sql::ok &&
         database.select_value("SELECT exam_name FROM exam") == "A Quick Start Exam";
}

class set_up : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this runs before every one of them.
  set_up() { become_a_fresh_workstation(); }

  // Clears local files alone, so a test can also call it halfway to play a second workstation
  // against the same server.
  static void become_a_fresh_workstation() {
    QDir(os::config_folder()).removeRecursively();
    QDir(os::data_folder()).removeRecursively();
    QFile::remove(odbc_file());
  }

  // Hands out the secrets in order, one per question, and an empty answer once they run out. Both
  // kinds of message end up in output, which is emptied first, so it holds the text of the latest
  // run. True stands for the exit code 0.
  bool run(const QStringList& options = {}, QStringList secrets = {}) {
    output.clear();
    const auto note = [&](const QString& line) { output += line.toStdString() + '\n'; };
    const auto answer = [&](const QString&) { return secrets.isEmpty() ? QString() : secrets.takeFirst(); };
    return setup::run(QStringList("examora-setup") + options, {note, note, answer}) == 0;
  }

  std::string output;
};

TEST_F(set_up, the_program_makes_a_private_profile_and_database) {
  QProcess program;
  program.start(QCoreApplication::applicationDirPath() + "/examora-setup", {});
  ASSERT_TRUE(program.waitForFinished());
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_THAT(program.readAll().toStdString(), HasSubstr("dravo with the password kelp"));

  // A journal or temporary file left beside the database would show up in this list.
  EXPECT_EQ(QDir(os::data_folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList("examora.db"));
  for (const QString& file : {setup::profile::path(), sql::embedded_database_file()}) {
    EXPECT_FALSE(QFile::permissions(file) & for_others) << file.toStdString();
  }
  EXPECT_EQ(setting("DRAVO", "DBParm"), "ConnectString='DSN='");
  EXPECT_EQ(setting("DRAVO", "DataSources"), "embedded");
  EXPECT_EQ(setting("DataSources", "embedded"), "This computer");
  EXPECT_TRUE(logs_on("embedded", "kelp"));
  EXPECT_FALSE(logs_on("embedded", "help"));
}

TEST_F(set_up, an_existing_database_is_kept_and_a_lost_profile_made_again) {
  // The contents are no database at all, so finding them unchanged proves that the set-up neither
  // opened it for writing nor made it anew.
  ASSERT_TRUE(os::write_private_file(sql::embedded_database_file(), "years of work"));
  EXPECT_TRUE(run());
  EXPECT_THAT(output, HasSubstr("exists already"));
  EXPECT_EQ(os::read_file(sql::embedded_database_file()), "years of work");
  EXPECT_EQ(setting("DRAVO", "DataSources"), "embedded");
}

TEST_F(set_up, it_proposes_the_detailed_list_and_keeps_a_style_once_chosen) {
  const QString key = R"(HKEY_CURRENT_USER\Software\Korvane\Examora\logon)";
  ASSERT_TRUE(run());
  EXPECT_EQ(os::registryget(key, "listview"), "ListViewReport");
  // A style other than the proposed one, so that a second run that proposed again would be
  // noticed.
  os::registryset(key, "listview", "ListViewList");
  ASSERT_TRUE(run());
  EXPECT_EQ(os::registryget(key, "listview"), "ListViewList");
}

TEST_F(set_up, an_existing_profile_gives_the_passwords) {
  // The keys differ in case from those used elsewhere, have spaces around one "=" and end in CR
  // LF. The password holds a semicolon and a letter outside ASCII, and has to come through whole.
  os::write_private_file(setup::profile::path(), "[dravo]\r\nPassPhrase = ours\r\ndefaultpassword=é;1\r\n");
  ASSERT_TRUE(run()) << output;
  EXPECT_TRUE(logs_on("embedded", "é;1", "ours"));
}

TEST_F(set_up, a_database_that_cannot_be_made_leaves_no_profile) {
  // With a file where the folder should be, the database cannot be created. The profile must then
  // be absent, or the workstation would point to a database that does not exist.
  ASSERT_TRUE(os::write_private_file(os::data_folder(), "a file in the folder's place"));
  EXPECT_FALSE(run());
  EXPECT_FALSE(QFile::exists(setup::profile::path()));
  // QDir::removeRecursively takes a path that is no directory for one already gone, so the next
  // fixture would leave this file in place.
  QFile::remove(os::data_folder());
}

TEST_F(set_up, bad_options_change_nothing) {
  // Acceptable by itself, so in the cases built on it the added option is what gets refused.
  const QStringList only{"--source-only", "--server", "host"};
  // 65536 is one above the highest port. A line break or semicolon would end the value early in a
  // source file or connection string, and a comma separates the names in DataSources. "Embedded"
  // differs from the built-in source in case alone, and the last name has 21 letters.
  for (const QStringList& options : {QStringList{"--colour"},
                                     {"host"},
                                     {"--source-only"},
                                     only + QStringList{"--port", "65536"},
                                     only + QStringList{"--server", "host\nDriver=x"},
                                     only + QStringList{"--database", "a;b"},
                                     only + QStringList{"--source", "Embedded"},
                                     only + QStringList{"--source", "a,b"},
                                     only + QStringList{"--source", QString(21, u'a')}}) {
    EXPECT_FALSE(run(options)) << options.join(u' ').toStdString();
  }
  // The fixture removed all three, so their absence shows that the options are checked before
  // anything is written.
  EXPECT_FALSE(QFile::exists(os::config_folder()) || QFile::exists(os::data_folder()) ||
               QFile::exists(odbc_file()));
}

TEST_F(set_up, a_further_data_source_keeps_the_rest_of_both_files) {
  // The byte E9 before a line break is not valid UTF-8, so reading the file as UTF-8 text and
  // writing it back would alter it.
  const QByteArray foreign = "# caf\xE9\n[payroll]\nDriver = Other\n";
  os::write_private_file(odbc_file(), foreign);
  os::write_private_file(
      setup::profile::path(),
      "[DRAVO]\nDataSources=embedded\n\n[DataSources]\nembedded=Mine\n\n; Us\n[COMPANY]\nName=A, B\n");
  // Refused because the ODBC file has a [payroll] section already, although the case differs and
  // the profile does not list it.
  EXPECT_FALSE(run({"--source-only", "--server", "host", "--source", "Payroll"}));
  // Both runs use the default source name. The second replaces the server of the first and adds no
  // second entry to DataSources.
  EXPECT_TRUE(run({"--source-only", "--server", "mistyped"}));
  EXPECT_TRUE(run({"--source-only", "--server", "host", "--description", "Room 5"}));

  EXPECT_EQ(os::read_file(setup::profile::path()),
            "[DRAVO]\nDataSources=embedded,examora\n\n[DataSources]\nembedded=Mine\nexamora=Room 5\n\n"
            "; Us\n[COMPANY]\nName=A, B\n");
  EXPECT_THAT(
      os::read_file(odbc_file())->toStdString(),
      AllOf(testing::StartsWith(foreign.toStdString()), HasSubstr("=host\n"), Not(HasSubstr("mistyped"))));
}

class server_set_up : public set_up {
 protected:
  // The base class has cleared the workstation by now. Wiping the server comes before the set-up
  // runs, since a database or role from an earlier test would make it refuse.
  server_set_up() {
    test_server::require();
    test_server::wipe();
    test_server::connect(server);
  }

  bool run_on_server(const QStringList& options, const QStringList& secrets) {
    const auto address = test_server::address({});
    return run(QStringList{"--server", address.host, "--port", QString::number(address.port)} + options,
               secrets);
  }

  // A select without a row counts as false. The students role is left out of the query because
  // a_failed_run_leaves_nothing creates it itself before its last call.
  void expect_nothing_made() {
    EXPECT_FALSE(server.select("SELECT 1 FROM pg_database WHERE datname = 'examora'"));
    EXPECT_FALSE(server.select("SELECT DISTINCT 1 FROM pg_roles WHERE rolname IN ('pos', 'dravo')"));
    EXPECT_FALSE(QFile::exists(setup::profile::path()) || QFile::exists(odbc_file()));
  }

  const QString admin_password = test_server::administrator().password;
  sql::transaction server;
};

TEST_F(server_set_up, serves_the_first_workstation_and_a_further_one) {
  // The answers are the administrator's password, the new password and its repetition.
  ASSERT_TRUE(run_on_server({}, {admin_password, "sea weed", "sea weed"})) << output;
  EXPECT_EQ(setting("DRAVO", "DataSources"), "examora");
  EXPECT_TRUE(logs_on("examora", "sea weed"));
  EXPECT_FALSE(logs_on("examora", "kelp"));
  EXPECT_FALSE(QFile::exists(sql::embedded_database_file()));

  // The server keeps its database while the local files go, as on a second computer. The full
  // set-up is refused there, and --source-only, which needs no secrets, is the way in.
  become_a_fresh_workstation();
  EXPECT_FALSE(run_on_server({}, {admin_password, "other", "other"}));
  EXPECT_THAT(output, HasSubstr("already exists"));
  ASSERT_TRUE(run_on_server({"--source-only", "--source", "room 5"}, {})) << output;
  EXPECT_TRUE(logs_on("room 5", "sea weed"));
}

// The set-up, and then a logon, each in a program of its own, whose $HOME is not the account's home.
TEST_F(server_set_up, writes_the_source_where_the_driver_manager_reads_it_whatever_home_says) {
  ASSERT_TRUE(run_on_server({}, {admin_password, "sea weed", "sea weed"})) << output;
  const QTemporaryDir folders;
  const QString account_home = folders.filePath("Konto-Jürgen");
  const QString home = folders.filePath("anderswo-ß");
  ASSERT_TRUE(QDir().mkpath(account_home) && QDir().mkpath(home));
  auto environment = QProcessEnvironment::systemEnvironment();
  // ODBCINI would settle the place of the source file. Without it the place depends on a home
  // folder, and as HOME and the account's home differ here, the two checks on .odbc.ini tell which
  // one was used.
  environment.remove("ODBCINI");
  environment.insert("HOME", home);
  environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/account_home_stand_in.so");
  environment.insert("EXAMORA_ACCOUNT_HOME", account_home);
  environment.insert("EXAMORA_LOG_ON_TO", "room 5");
  const auto run_alone = [&](const QString& program, const QStringList& arguments) {
    QProcess child;
    child.setProcessEnvironment(environment);
    // Errors join the normal output, so a failed child shows both in the assertion's text.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    EXPECT_TRUE(child.waitForFinished()) << program.toStdString();
    const std::string said = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << said;
    return said;
  };

  const auto server = test_server::address({});
  run_alone(QCoreApplication::applicationDirPath() + "/examora-setup",
            {"--server", server.host, "--port", QString::number(server.port), "--source-only", "--source",
             "room 5"});
  EXPECT_TRUE(QFile::exists(account_home + "/.odbc.ini"));
  EXPECT_FALSE(QFile::exists(home + "/.odbc.ini"));
  // Starts this same test binary again for the disabled test below. The count matters: a filter
  // that matched nothing would also end with exit code 0, but would report 0 tests.
  EXPECT_THAT(run_alone(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=away_from_home.*", "--gtest_also_run_disabled_tests"}),
              HasSubstr("[  PASSED  ] 1 test."));
}

// The logon's side of the test above.
TEST(away_from_home, DISABLED_logs_on) {
  qunsetenv("ODBCINI");  // which every suite sets
  EXPECT_TRUE(logs_on(qEnvironmentVariable("EXAMORA_LOG_ON_TO"), "sea weed"));
}

// Whatever the server's own locale, none included, as with-postgres --no-locale gives it.
TEST_F(server_set_up, the_database_knows_the_case_of_any_letter) {
  ASSERT_TRUE(run_on_server({}, {admin_password, "kelp", "kelp"})) << output;
  sql::transaction made;
  test_server::connect(made, "examora");
  // The two halves are joined without a space: "éco ω i" and "Ж Σ ß". The dotted capital İ becomes
  // a plain i, and ß stays, having no single capital of its own in this mapping.
  EXPECT_EQ(made.select_value("SELECT lower('ÉCO Ω İ') || upper('ж ς ß')"), scalar("éco ω iЖ Σ ß"));
  // Gives 1 when both comparisons ignore case, and null otherwise.
  EXPECT_EQ(made.select_value("SELECT CASE WHEN 'Économie générale'::citext = 'ÉCONOMIE GÉNÉRALE' "
                              "AND 'Économie générale' ILIKE 'éco%' THEN 1 END"),
            scalar(1));
}

TEST_F(server_set_up, a_server_without_a_utf8_locale_is_refused_until_it_has_one) {
  // As initdb leaves the list on a computer without such locales.
  const QString utf8_locales =
      "pg_collation WHERE collprovider = 'c' AND collctype NOT IN ('C', 'POSIX') "
      "AND collencoding = pg_char_to_encoding('UTF8')";
  // Returns the number of collations added, which is above zero after the deletion.
  const auto offer_the_computers_locales = [&] {
    return server.select_value("SELECT pg_import_system_collations('pg_catalog')");
  };
  // A failed ASSERT returns from the test at once. The guard still gives the server its locales
  // back, without which later set-ups would be refused.
  auto restore = qScopeGuard(offer_the_computers_locales);
  ASSERT_EQ(server.execute("DELETE FROM " + utf8_locales), sql::ok) << server.sqlerrtext.toStdString();
  // The set-up connects by itself and would not see an uncommitted deletion.
  ASSERT_EQ(server.commit(), sql::ok);

  EXPECT_FALSE(run_on_server({}, {admin_password, "kelp", "kelp"}));
  EXPECT_THAT(output, AllOf(HasSubstr("offers no UTF-8 locale"), HasSubstr("C.UTF-8"),
                            HasSubstr("SELECT pg_import_system_collations('pg_catalog');")));
  expect_nothing_made();

  // What the message tells the administrator to do.
  EXPECT_GT(offer_the_computers_locales().to_int(), 0);
  // The locales are back already, so the guard has nothing left to do.
  restore.dismiss();
  ASSERT_TRUE(run_on_server({}, {admin_password, "kelp", "kelp"})) << output;
  EXPECT_TRUE(logs_on("examora", "kelp"));
}

TEST_F(server_set_up, needs_no_superuser) {
  // The rights to create databases and roles are enough, without those of a superuser.
  server.execute_alone("CREATE ROLE teacher LOGIN CREATEDB CREATEROLE PASSWORD 'chalk'");
  ASSERT_TRUE(run_on_server({"--admin", "teacher"}, {"chalk", "kelp", "kelp"})) << output;
  EXPECT_TRUE(logs_on("examora", "kelp"));
}

TEST_F(server_set_up, a_failed_run_leaves_nothing) {
  const QString too_long(21, u'x');
  // In turn: a wrong administrator password, a repetition that differs in case, an empty password
  // and one of 21 characters.
  for (const QStringList& secrets : {QStringList{"wrong", "a", "a"},
                                     {admin_password, "a", "A"},
                                     {admin_password, "", ""},
                                     {admin_password, too_long, too_long}}) {
    EXPECT_FALSE(run_on_server({}, secrets));
    expect_nothing_made();
  }

  // This one fails at its last step.
  server.execute_alone("CREATE ROLE students");
  EXPECT_FALSE(run_on_server({}, {admin_password, "a", "a"}));
  EXPECT_THAT(output, HasSubstr("students exists already"));
  expect_nothing_made();
}

}  // namespace
