#pragma once

#include <QString>

// Where a database is.
namespace sql {

enum class engine { sqlite, postgresql };

// The data source name that stands for the embedded database. Any other is an ODBC data source.
inline const QString embedded_source = QStringLiteral("embedded");

QString embedded_database_file();

// The file of the user's own ODBC data sources, chosen as the driver manager chooses it: $ODBCINI, or else
// the file in the home folder that the password database gives the real user id, whatever $HOME says.
QString user_sources_file();

// One to 20 letters, digits, underscores, hyphens and inner blanks: nothing that means anything in a
// connection string.
bool is_source_name(const QString& name);

inline const QString postgresql_driver = QStringLiteral("PostgreSQL Unicode");

struct server_address {
  QString host;
  int port = 5432;
  QString database;

  // Whether the parts can stand in a connection string and in a data source as they are.
  bool is_valid() const;
};

}  // namespace sql
