/*
 * Works out where the embedded database and the user's ODBC sources are kept, and checks that
 * source names and server addresses hold only characters that can stand in a connection string.
 */
#include "runtime/sql/source.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

#include <limits>
#include <vector>

#include "runtime/os/profile.h"

namespace sql {

QString embedded_database_file() { return os::data_folder() + "/examora.db"; }

QString user_sources_file() {
  if (const QByteArray chosen = qgetenv("ODBCINI"); !chosen.isEmpty()) return QFile::decodeName(chosen);
  QByteArray home = "/home";  // the driver manager's own choice for a user id that has no entry
  passwd entry{};
  passwd* found = nullptr;
  // sysconf gives -1 when there is no fixed limit, and then 16384 is used. `pw_dir` points into
  // this buffer, so the folder is copied out into `home`.
  std::vector<char> strings(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
  if (getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found) == 0 && found && found->pw_dir) {
    home = found->pw_dir;
  }
  return QFile::decodeName(home + "/.odbc.ini");
}

bool is_source_name(const QString& name) {
  // The optional part lets a single character pass; with it, 1 + 18 + 1 makes 20, and a name such
  // as "a-" fails at its end.
  static const QRegularExpression form(R"(\A\w([\w -]{0,18}\w)?\z)");
  return form.match(name).hasMatch();
}

bool server_address::is_valid() const {
  static const QRegularExpression host_form(R"(\A[\w.:/-]+\z)");
  static const QRegularExpression database_form(R"(\A\w[\w-]{0,62}\z)");
  return host_form.match(host).hasMatch() && database_form.match(database).hasMatch() && port > 0 &&
         port <= std::numeric_limits<quint16>::max();
}

}  // namespace sql
