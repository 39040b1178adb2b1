/*
 * Tests how logins are created, joined to pos, dropped and given passwords, and what a logon then
 * accepts. Changes go through the connection tr and take effect for others at its commit, so
 * accepts() asks on a fresh connection each time. A new login needs create_login and join_pos,
 * each followed by a commit here, before it can log on.
 */
#include "runtime/sql/logins.h"

#include <gmock/gmock.h>

#include "tests/support/test_database.h"

namespace {

class logins : public testing::TestWithParam<sql::engine> {
 protected:
  logins() { db.connect(tr); }

  bool accepts(const QString& user, const QString& password) {
    sql::transaction attempt;
    const bool accepted = attempt.connect(db.source(), user, password) == sql::ok;
    // A logon that fails must fail as a refusal. Any other error, such as an unreachable server,
    // would otherwise pass for a wrong password.
    EXPECT_NE(attempt.refused(), accepted) << attempt.sqlerrtext.toStdString();
    EXPECT_EQ(attempt.connected(), accepted);
    return accepted;
  }

  test_database db{GetParam()};
  sql::transaction tr;
};

ON_BOTH_ENGINES(logins);

TEST_P(logins, only_the_right_password_logs_on) {
  EXPECT_TRUE(accepts("DRAVO", db.password()));
  // The typed password differs from the one that the database knows. Semicolons and braces have a
  // meaning in an ODBC connection string, and here they must count as characters of the password.
  for (const QString& wrong : {QString(), db.typed_password, db.password() + " ", "x;PWD=" + db.password(),
                               "x};PWD={" + db.password()}) {
    EXPECT_FALSE(accepts("dravo", wrong));
  }
  // The name is taken as strictly: a trailing space or an added setting makes it another user, and
  // pos does not log on.
  for (const char* user : {"nobody", "dravo ", "x;UID=dravo", "", "pos"})
    EXPECT_FALSE(accepts(user, db.password()));
  EXPECT_TRUE(sql::login_exists(tr, "Students"));
  EXPECT_FALSE(accepts("students", "students"));
  EXPECT_EQ(tr.connect(db.source() + ";Port=1", "dravo", db.password()), sql::error);
}

TEST_P(logins, a_login_lives_from_its_commit_to_its_drop) {
  // The name is an SQL keyword, so the statements have to quote it.
  ASSERT_EQ(sql::create_login(tr, "Select", "undone"), sql::ok);
  tr.rollback();
  EXPECT_FALSE(sql::login_exists(tr, "Select"));

  ASSERT_EQ(sql::create_login(tr, "Select", "first"), sql::ok);
  tr.commit();
  // Being created and committed is not enough; the login has to join pos first.
  EXPECT_FALSE(accepts("Select", "first"));
  ASSERT_EQ(sql::join_pos(tr, "Select"), sql::ok);
  // Names are the same whatever their case. The refused attempt leaves the first password in
  // force, as the logon after the commit shows.
  EXPECT_EQ(sql::create_login(tr, "SELECT", "second"), sql::error);
  tr.commit();
  EXPECT_TRUE(accepts("select", "first"));

  ASSERT_EQ(sql::drop_login(tr, "SELECT"), sql::ok);
  tr.commit();
  EXPECT_FALSE(accepts("Select", "first"));
  EXPECT_EQ(sql::drop_login(tr, "Select"), sql::error);
  EXPECT_EQ(sql::join_pos(tr, "Select"), sql::error);
}

TEST_P(logins, any_character_may_stand_in_a_password) {
  // The later ones are changed or rejected by the preparation that the server applies to passwords.
  for (const QString password :
       {"a'b\"c\\", "{x}};y=%41+", " ? ", "}", "md5.dsn;driver=", "é😀", "ＡＢ²\u00A0x\u00AD", "e\u0301",
        "²\u0085", "\u00AD", "²\u05D0", "\u05D0²\u05D0", "²\u20B9"}) {
    ASSERT_EQ(sql::change_own_password(tr, password), sql::ok) << tr.sqlerrtext.toStdString();
    tr.commit();
    // The fresh connection shows that storing a password and sending it treat its characters
    // alike.
    EXPECT_TRUE(accepts("dravo", password)) << password.toStdString();
  }
  EXPECT_FALSE(accepts("dravo", db.password()));
  EXPECT_EQ(sql::change_own_password(tr, ""), sql::error);
}

TEST_P(logins, neither_a_password_nor_a_bad_name_reaches_the_spy) {
  QString seen;
  // Collects the statements and their bound values, so a password would be noticed in either
  // place.
  tr.spy = [&](const QString& statement, const sql::arguments& values) {
    seen += statement;
    for (const scalar& value : values) seen += value.to_string();
  };
  // Each breaks a rule for names, the last by having 17 characters. As seen stays empty, they are
  // turned down before any statement is sent.
  for (const char* name : {"", "a b", "a-b", "a'b", "a;", "1a", "_a", "é", "a\n", "seventeen_letters"}) {
    EXPECT_EQ(sql::create_login(tr, name, "secret"), sql::error) << name;
    EXPECT_EQ(sql::drop_login(tr, name), sql::error) << name;
  }
  EXPECT_EQ(seen, "");

  EXPECT_EQ(sql::change_own_password(tr, "secret"), sql::ok);
  EXPECT_EQ(sql::create_login(tr, "students", "secret"), sql::error);
  // The error text is searched as well, and for the marks of a password hash besides the password
  // itself.
  EXPECT_THAT((seen + tr.sqlerrtext).toStdString(), Not(testing::ContainsRegex("secret|SCRAM|argon")));
}

TEST(server_logins, give_no_power_over_other_roles) {
  test_database db(sql::engine::postgresql);
  db.add_login("ann", "ann");
  db.execute("CREATE ROLE outsider LOGIN");
  sql::transaction student, administrator;
  ASSERT_EQ(student.connect(db.source(), "ann", "ann"), sql::ok);
  EXPECT_EQ(sql::create_login(student, "bob", "bob"), sql::error);
  EXPECT_EQ(sql::drop_login(student, "students"), sql::error);
  EXPECT_EQ(student.execute("ALTER ROLE dravo PASSWORD 'x'"), sql::error);
  EXPECT_EQ(student.execute("DROP TABLE exam"), sql::error);
  // A student may change one password, the own.
  EXPECT_EQ(sql::change_own_password(student, "new"), sql::ok);

  db.connect(administrator);
  // Even the administrator's connection gets no hold on roles that are not ordinary logins of the
  // program.
  for (const char* role : {"outsider", "postgres", "pos", "pos_admin"}) {
    EXPECT_EQ(sql::join_pos(administrator, role), sql::error) << role;
    EXPECT_EQ(sql::drop_login(administrator, role), sql::error) << role;
  }
}

}  // namespace
