/*
 * Turns a command line into one of two set-ups, embedded or on a server, and reports the outcome
 * through the console it is given. `run` parses and picks the branch. Each branch saves its
 * settings first, creates the database after that and calls `keep` only once both have succeeded.
 * Until then the destructors of `profile` and `odbc_sources` put the files back, so a `failure`
 * that reaches `run` has been undone on its way there.
 */
#include "app/setup/command.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdlib>

#include "app/setup/databases.h"
#include "app/setup/failure.h"
#include "app/setup/settings.h"

namespace setup {
namespace {

constexpr int longest_password = 20;  // what the logon's field holds

void describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Creates Examora's profile and a database: without options the embedded one, with --server one that a\n"
      "class shares on PostgreSQL. An existing database is never changed.");
  // A default given here is what `value` returns for an option left out, while `isSet` and
  // `optionNames` count only what was typed. An option without a value name, such as source-only,
  // is a plain switch.
  parser.addOptions({
      {{"h", "help"}, "Shows this text."},
      {"server", "The PostgreSQL server's host name or address.", "host"},
      {"port", "The server's port (5432).", "port", QString::number(sql::server_address().port)},
      {"database", "The database's name on the server (examora).", "name", "examora"},
      {"admin", "The server's administrator, whose password is asked for (postgres).", "user", "postgres"},
      {"source", "The name of the ODBC data source, up to 20 characters (examora).", "name", "examora"},
      {"description", "What the logon calls the data source (the server's name).", "text"},
      {"source-only", "For a further workstation: adds the data source and creates no database."},
  });
}

// Can be run again: a source that is offered already and a database file that exists are each
// passed over, so a second run changes neither.
void set_up_embedded(const console& user) {
  profile settings;
  if (!settings.offers(sql::embedded_source)) {
    settings.offer(sql::embedded_source, "This computer");
    settings.save();
  }
  if (const QString file = sql::embedded_database_file(); QFile::exists(file)) {
    user.say(QString("The database %1 exists already and is left as it is.").arg(file));
  } else {
    // The login gets the password derived from the default one, while the message below names the
    // one to type.
    create_embedded_database(settings.database_password(settings.default_password()));
    user.say(QString("Created the database %1.").arg(file));
    user.say(QString("Log on as %1 with the password %2.").arg(built_in_user, settings.default_password()));
  }
  settings.keep();
  propose_list_style();
}

// The length is checked before the repetition is asked for, so 21 characters fail after one
// prompt. The end of the input reads as an empty line and is refused as well.
QString ask_new_password(const console& user) {
  const QString password = user.ask_secret(QString("Choose a password for %1: ").arg(built_in_user));
  if (password.isEmpty() || password.size() > longest_password) {
    throw failure(QString("A password has 1 to %1 characters.").arg(longest_password));
  }
  if (user.ask_secret("The same again: ") != password) throw failure("The two passwords differ.");
  return password;
}

// What can be refused without the server is refused first. Then come the passwords, the two files
// and, at the end, the database. With --source-only no password is asked for and no connection is
// made.
void set_up_server(const QCommandLineParser& options, const console& user) {
  // A port that is not a number becomes 0 here and is judged by `is_valid` with the rest.
  const sql::server_address server{options.value("server"), options.value("port").toInt(),
                                   options.value("database")};
  if (!server.is_valid()) throw failure("The server's host, port or database name is not valid.");
  const QString source = options.value("source");
  if (!sql::is_source_name(source) || source.compare(sql::embedded_source, Qt::CaseInsensitive) == 0) {
    throw failure(QString("\"%1\" cannot be the name of a data source.").arg(source));
  }

  // Both files are read before the first prompt, so an unreadable one, or a name that is taken,
  // ends the set-up before a password is typed.
  profile settings;
  odbc_sources sources;
  const bool source_only = options.isSet("source-only");
  // A data source of our own may be pointed elsewhere, to mend a typing mistake or follow a move.
  if (sources.has_section(source) && !(source_only && settings.offers(source))) {
    throw failure(QString("The data source %1 exists already. Name another with --source.").arg(source));
  }

  account administrator{options.value("admin")};
  QString password;
  if (!source_only) {
    administrator.password =
        user.ask_secret(QString("Password of %1 on %2: ").arg(administrator.user, server.host));
    // Derived before a file is written, since a profile without a PassPhrase throws here.
    password = settings.database_password(ask_new_password(user));
  }

  sources.define(source, server);
  sources.save();
  settings.offer(source, options.isSet("description") ? options.value("description") : server.host);
  settings.save();
  // Last, since it alone cannot be taken back.
  if (!source_only) create_server_database(server, administrator, password);
  // From here on the files stay as saved. Both calls only clear a flag, so nothing can fail
  // between them.
  sources.keep();
  settings.keep();
  propose_list_style();

  if (!source_only) user.say(QString("Created the database %1 on %2.").arg(server.database, server.host));
  user.say(QString("The logon now offers the data source %1.").arg(source));
}

}  // namespace

int run(const QStringList& command_line, const console& user) {
  QCommandLineParser options;
  describe(options);
  try {
    // `parse` hands an error back, so that it goes through `complain`; `process` would print it
    // and end the program itself.
    if (!options.parse(command_line)) throw failure(options.errorText());
    if (!options.positionalArguments().isEmpty()) throw failure("Only options are taken; --help lists them.");
    // The order decides: help wins over the other options, and no option at all means the embedded
    // database. `--port 5433` alone falls through to the last branch.
    if (options.isSet("help")) {
      user.say(options.helpText().trimmed());
    } else if (options.isSet("server")) {
      set_up_server(options, user);
    } else if (options.optionNames().isEmpty()) {
      set_up_embedded(user);
    } else {
      throw failure("These options need --server.");
    }
    return EXIT_SUCCESS;
  } catch (const failure& reason) {
    // Only a `failure` becomes a message and an exit code. Another exception would leave `run`.
    user.complain(QString("Nothing was set up. %1").arg(reason.what()));
    return EXIT_FAILURE;
  }
}

}  // namespace setup
