/*
 * Puts the set-up's choices into two INI files and one registry value. `profile` keeps the data
 * sources as one comma-separated list, with their descriptions in a section of their own, and
 * derives the database password; `odbc_sources` writes one section for each source. Both change
 * lines in memory until the inherited `save`, whereas the registry value takes no part in their
 * undoing.
 */
#include "app/setup/settings.h"

#include "app/setup/built_in_file.h"
#include "app/setup/failure.h"
#include "reports/crypto/n_cst_crypto.h"
#include "runtime/os/private_file.h"
#include "runtime/os/profile.h"
#include "runtime/os/registry.h"

namespace setup {
namespace {

const QString main_section = QStringLiteral("DRAVO");
const QString sources_name =
    QStringLiteral("DataSources");  // the key of the list, and the descriptions' section

}  // namespace

// `path` is static because it is called before the base class is constructed.
profile::profile() : ini_file(path(), built_in_file("resources/user.ini")) {}

QString profile::path() { return os::config_folder() + "/user.ini"; }

// "examora, school" gives the two names without the blank; an empty list gives none.
QStringList profile::sources() const {
  QStringList names = value(main_section, sources_name).split(u',', Qt::SkipEmptyParts);
  for (QString& name : names) name = name.trimmed();
  return names;
}

bool profile::offers(const QString& source) const { return sources().contains(source, Qt::CaseInsensitive); }

// A source that is offered already keeps its place in the list and only gets the new description.
void profile::offer(const QString& source, const QString& description) {
  if (!offers(source)) set(main_section, sources_name, (sources() << source).join(u','));
  set(sources_name, source, description.simplified());
}

QString profile::default_password() const { return value(main_section, "DefaultPassword"); }

// The typed text is doubled before it is encrypted, so "abc" goes in as "abcabc". A change here
// gives the database another password for the same typing.
QString profile::database_password(const QString& typed) const {
  const QString pass_phrase = value(main_section, "PassPhrase");
  if (typed.isEmpty() || pass_phrase.isEmpty()) {
    throw failure(QString("The profile %1 needs a PassPhrase and a DefaultPassword.").arg(path()));
  }
  return n_cst_crypto().encryptdata(typed + typed, pass_phrase);
}

// There is no initial text, so a missing file starts empty and its first section becomes its first
// line.
odbc_sources::odbc_sources() : ini_file(sql::user_sources_file()) {}

void odbc_sources::define(const QString& source, const sql::server_address& server) {
  set(source, "Driver", sql::postgresql_driver);
  set(source, "Servername", server.host);
  set(source, "Port", QString::number(server.port));
  set(source, "Database", server.database);
  set(source, "SSLmode", "prefer");
  // Gives up on a server that has stopped answering in the middle of a statement.
  set(source, "pqopt", "tcp_user_timeout=20000");
}

void propose_list_style() {
  const QString key = R"(HKEY_CURRENT_USER\Software\Korvane\Examora\logon)";
  if (!os::registryget(key, "listview")) os::registryset(key, "listview", "ListViewReport");
}

}  // namespace setup
