#pragma once

#include <QProcessEnvironment>

#include "app/setup/databases.h"

// The throw-away PostgreSQL server that scripts/with-postgres runs beside the suite.
namespace test_server {

// Ends the running test as skipped when there is no server.
void require();

sql::server_address address(const QString& database);
setup::account administrator();

// For psql, as the administrator.
QProcessEnvironment client_environment();

// As the server's administrator. Throws when that fails.
void connect(sql::transaction& connection, const QString& database = setup::maintenance_database);

// Drops every database and role that was made on it.
void wipe();

// The server is down, as after a crash, for as long as this lives.
class outage {
 public:
  outage();
  ~outage();
};

}  // namespace test_server
