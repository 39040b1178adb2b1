/*
 * Replaces SQLite's upper, lower and LIKE, which know only ASCII letters, with the rules of
 * letter_case.h. The functions belong to one connection, so each newly opened one needs its own
 * call of `replace_case_functions`. That call first makes sure that Qt's driver and this code use
 * the same SQLite, then registers the functions and tries them through the driver. If the driver
 * has another SQLite, a warning is logged and the connection stays usable with ASCII rules; a
 * returned text means a failure.
 */
#include "runtime/sql/sqlite_functions.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>

#include <mutex>

#include "runtime/sql/letter_case.h"

namespace sql {
namespace {

const QString not_in_place =
    QStringLiteral("The embedded database could not be made to compare letters without regard to case.");

QString text_of(sqlite3_value* value) {
  // The text must be fetched before its size: fetching may convert the value, and the size is that
  // of the converted text.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

void give_text(sqlite3_context* context, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the text, since `bytes` is gone when this function returns.
  sqlite3_result_text(context, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// As a template argument, `change` leaves each instance a plain function, which is what SQLite can
// register.
template <QString (*change)(const QString&)>
void changed_case(sqlite3_context* context, int, sqlite3_value** arguments) {
  // Returning without a result gives NULL, as SQL expects for a NULL argument.
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return;
  give_text(context, change(text_of(arguments[0])));
}

// like(pattern, text) and like(pattern, text, escape), for "text LIKE pattern [ESCAPE escape]".
void like(sqlite3_context* context, int count, sqlite3_value** arguments) {
  for (int index = 0; index < count; ++index) {
    if (sqlite3_value_type(arguments[index]) == SQLITE_NULL) return;
  }
  std::optional<char32_t> escape;
  if (count == 3) {
    // Counted in code points, so an escape that takes two UTF-16 units is still one character.
    const QList<uint> given = text_of(arguments[2]).toUcs4();
    if (given.size() != 1) {  // an empty one too, as with SQLite's own LIKE
      sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
      return;
    }
    escape = given.front();
  }
  // SQLite passes the pattern first, whereas `is_like` takes the text first.
  sqlite3_result_int(context, is_like(text_of(arguments[1]), text_of(arguments[0]), escape) ? 1 : 0);
}

bool add(sqlite3* handle, const char* name, int count,
         void (*function)(sqlite3_context*, int, sqlite3_value**)) {
  // A function replaces the built-in one of the same name and argument count, so "like" is added
  // twice. Being deterministic, these may serve in indexes, whose entries would no longer fit if
  // the mapping changed.
  return sqlite3_create_function_v2(handle, name, count,
                                    SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, function,
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool answers(const QSqlDatabase& database, const QString& question, const QVariant& expected) {
  QSqlQuery query(database);
  return query.exec(question) && query.next() && query.value(0) == expected;
}

bool in_place(const QSqlDatabase& database) {
  // SQLite's own functions leave "é" as it is and tell "Ø" from "ø", so they would give 0 here.
  return answers(database, "SELECT upper('é') = 'É' AND 'Ø' LIKE 'ø'", 1);
}

void say_ascii_only() {
  static std::once_flag said;
  std::call_once(said, [] {
    qWarning(
        "Qt's SQLite driver carries a SQLite of its own: the embedded database compares only ASCII "
        "letters without regard to case.");
  });
}

}  // namespace

bool calls_our_sqlite(const void* code) {
  Dl_info found{};
  if (dladdr(code, &found) == 0 || found.dli_fname == nullptr) return false;
  // RTLD_NOLOAD only returns a handle to a library already loaded; dlclose gives back the
  // reference this takes.
  void* const library = dlopen(found.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  const void* const theirs = dlsym(library, "sqlite3_create_function_v2");
  dlclose(library);
  // A driver with its own copy yields another address or none. Its handle must not reach our
  // functions, which would work on the structures of a different library.
  return theirs == reinterpret_cast<const void*>(&sqlite3_create_function_v2);
}

std::optional<QString> replace_case_functions(const QSqlDatabase& database) {
  // The driver's meta-object lies in the library that holds the driver's code.
  return replace_case_functions(database, calls_our_sqlite(database.driver()->metaObject()));
}

std::optional<QString> replace_case_functions(const QSqlDatabase& database, bool ours) {
  const QVariant handle = database.driver()->handle();
  // The type name is checked because the cast below reads the variant's content as a sqlite3
  // pointer.
  if (!ours || !handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
    say_ascii_only();
    return std::nullopt;
  }
  sqlite3* const connection = *static_cast<sqlite3* const*>(handle.constData());
  if (connection == nullptr) return not_in_place;
  // The first failure ends the chain, and functions added before it stay registered.
  const bool added = add(connection, "upper", 1, changed_case<upper_case>) &&
                     add(connection, "lower", 1, changed_case<lower_case>) &&
                     add(connection, "like", 2, like) && add(connection, "like", 3, like);
  if (!added || !in_place(database)) return not_in_place;
  return std::nullopt;
}

}  // namespace sql
