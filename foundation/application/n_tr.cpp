#include "foundation/application/n_tr.h"

#include <QRegularExpression>

#include "runtime/core/results.h"
#include "runtime/os/profile.h"
#include "runtime/ui/dialogs.h"

n_tr* SQLCA = nullptr;

int n_tr::of_init(const QString& ini_file, const QString& section) {
  if (!os::profile_has_section(ini_file, section)) return failure;
  static const QRegularExpression source("DSN=([^';]*)");
  is_data_source = source.match(os::profilestring(ini_file, section, "DBParm")).captured(1);
  return success;
}

int n_tr::of_connect() {
  return connect(is_data_source, is_user_name, is_password) == sql::ok ? success : failure;
}

void n_tr::of_sqlcode_message(const QString& title, const QString& text) const {
  messagebox(title, (text + "\n\n" + sqlerrtext).trimmed(), box_icon::stopsign);
}

int n_tr::of_endtran(bool written) {
  if (written && commit() == sql::ok) return success;
  rollback();
  return failure;
}

int n_tr::of_endtran(bool written, const QString& title, const QString& failure_text) {
  if (of_endtran(written) == success) return success;
  of_sqlcode_message(title, failure_text);
  return failure;
}
