#pragma once

#include "runtime/sql/transaction.h"

// The transaction together with the profile and the user that it connects as.
class n_tr : public sql::transaction {
 public:
  // Reads the connection profile; `failure` when the file lacks the section.
  int of_init(const QString& ini_file, const QString& section);
  int of_connect();

  // Reports the last failure. Roll back first, so that no lock is held while the user reads.
  void of_sqlcode_message(const QString& title, const QString& text) const;

  // Commits if all was `written`. Otherwise, and after a failed commit, it rolls back and gives `failure`,
  // which the second form also reports.
  int of_endtran(bool written);
  int of_endtran(bool written, const QString& title, const QString& failure_text);

  QString is_data_source;
  QString is_user_name;
  QString is_password;
};

// The one transaction of the program. The application object owns it.
extern n_tr* SQLCA;
