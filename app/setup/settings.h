#pragma once

#include "app/setup/ini_file.h"
#include "runtime/sql/source.h"

namespace setup {

// The user's "user.ini"; a new one starts from the template.
class profile : public ini_file {
 public:
  profile();
  static QString path();

  bool offers(const QString& source) const;
  // After those that are offered already.
  void offer(const QString& source, const QString& description);

  QString default_password() const;
  // What the database knows as the built-in user's password when `typed` is typed at the logon.
  QString database_password(const QString& typed) const;

 private:
  QStringList sources() const;
};

// The user's own ODBC data sources.
class odbc_sources : public ini_file {
 public:
  odbc_sources();

  void define(const QString& source, const sql::server_address& server);
};

// Starts a user who has no list style yet in the one that explains each entry of the main menu.
void propose_list_style();

}  // namespace setup
