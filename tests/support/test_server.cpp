/*
 * Finds the PostgreSQL server through environment variables, connects to it as its administrator,
 * empties it, and stops and starts it. require() comes before the rest, because address() gives
 * port 0 when the port variable is not set.
 */
#include "tests/support/test_server.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "runtime/sql/text.h"

namespace test_server {
namespace {

void control(const QString& order) {
  // Waits for the program to end. A program that cannot start or that crashes gives a negative
  // code, and so fails the test too.
  EXPECT_EQ(QProcess::execute(qEnvironmentVariable("EXAMORA_TEST_PG_CONTROL"), {order}), 0);
}

// `drop` has %1 where the quoted name goes. A failed drop is reported and the remaining names are
// still tried.
void drop_all(sql::transaction& server, const QString& names, const QString& drop) {
  server.query(names, {}, [&](sql::row&& found) {
    EXPECT_EQ(server.execute_alone(drop.arg(sql::identifier(found.front().to_string()))), sql::ok)
        << server.sqlerrtext.toStdString();
  });
}

}  // namespace

void require() {
  if (qEnvironmentVariableIsSet("EXAMORA_TEST_PG_PORT")) return;
  const char* reason = "No PostgreSQL server: run the suite through scripts/with-postgres.";
  // GTEST_SKIP returns from the function it stands in. Inside a lambda it records the skip and
  // lets require() go on to the throw, which ends the caller as well.
  [&] { GTEST_SKIP() << reason; }();
  // GoogleTest takes this for a result that is reported already, in a test and in a fixture's constructor.
  throw testing::AssertionException({testing::TestPartResult::kSkip, __FILE__, __LINE__, reason});
}

sql::server_address address(const QString& database) {
  return {"127.0.0.1", qEnvironmentVariableIntValue("EXAMORA_TEST_PG_PORT"), database};
}

setup::account administrator() { return {"postgres", qEnvironmentVariable("EXAMORA_TEST_PG_PASSWORD")}; }

QProcessEnvironment client_environment() {
  // Starts from the inherited variables, so that PATH and the like still hold for the client.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const sql::server_address server = address(setup::maintenance_database);
  environment.insert("PGHOST", server.host);
  environment.insert("PGPORT", QString::number(server.port));
  environment.insert("PGDATABASE", server.database);
  environment.insert("PGUSER", administrator().user);
  environment.insert("PGPASSWORD", administrator().password);
  return environment;
}

void connect(sql::transaction& connection, const QString& database) {
  if (connection.connect_server(address(database), administrator().user, administrator().password) !=
      sql::ok) {
    throw std::runtime_error(connection.sqlerrtext.toStdString());
  }
}

void wipe() {
  sql::transaction server;
  connect(server);
  // Databases go before roles, since PostgreSQL keeps a role that still owns or may use something
  // in one of them. The connected database and user are spared.
  drop_all(server,
           "SELECT datname FROM pg_database WHERE NOT datistemplate AND datname <> current_database()",
           "DROP DATABASE %1 WITH (FORCE)");
  drop_all(server, "SELECT rolname FROM pg_roles WHERE rolname !~ '^pg_' AND rolname <> current_user",
           "DROP ROLE %1");
}

outage::outage() { control("stop"); }

outage::~outage() { control("start"); }

}  // namespace test_server
