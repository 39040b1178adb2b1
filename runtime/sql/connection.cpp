#include "runtime/sql/connection.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

#include <utility>

#include "runtime/sql/driver_text.h"
#include "runtime/sql/sqlite_functions.h"

namespace sql {
namespace {

constexpr std::size_t most_prepared_statements = 256;
constexpr qint64 longest_logon_pause_ms = 2000;
constexpr int values_per_insert = 400;  // near the quickest on both engines

const QString connection_lost = QStringLiteral("The connection to the database server was lost.");

// These hold whatever the data source says. The driver, not the server, puts the bound values in their
// places, since the server cannot type a mark as in "? IS NULL". The "-2" undoes only a failed statement.
const QString odbc_settings = QStringLiteral(
    ";UseServerSidePrepare=0;Protocol=7.4-2;UseDeclareFetch=0;UpdatableCursors=0;BoolsAsChar=0"
    ";LFConversion=0;CommLog=0;Debug=0;KeepaliveTime=10;KeepaliveInterval=3");

QString braced(QString text) { return u'{' + text.replace(u'}', "}}") + u'}'; }

QVariant to_variant(const scalar& value) {
  switch (value.type()) {
    case scalar::kind::null: return QVariant(QMetaType::fromType<QString>());
    case scalar::kind::integer:
      if (const auto small = value.as_int()) return *small;
      [[fallthrough]];
    case scalar::kind::real:
      if (const auto finite = value.as_double()) return *finite;
      return to_variant({});
    default: break;
  }
  // Dates and times travel as texts, which no time zone can shift. Qt would bind a null QString as NULL.
  QString text = value.to_string();
  if (text.contains(QChar::Null)) text.remove(QChar::Null);
  return text.isNull() ? QStringLiteral("") : to_driver_text(std::move(text));
}

scalar to_scalar(QVariant value) {
  if (value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::QString: return from_driver_text(std::move(*static_cast<QString*>(value.data())));
    case QMetaType::LongLong: return *static_cast<const qint64*>(value.constData());
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QDate: return value.toDate();
    case QMetaType::QTime: return value.toTime();
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QByteArray: return value.toString();
    default: return value.toLongLong();
  }
}

int fetch(QSqlQuery& query, const std::function<void(row&&)>& take) {
  const int width = query.record().count();
  int count = 0;
  for (; query.next(); ++count) {
    row found;
    found.reserve(width);
    for (int column = 0; column < width; ++column) found.push_back(to_scalar(query.value(column)));
    take(std::move(found));
  }
  return count;
}

// Qt binds by name in a fraction of the time that it takes by position.
QStringList mark_names(std::size_t count) {
  QStringList names;
  for (std::size_t index = 0; index < count; ++index) names << ":v" + QString::number(index);
  return names;
}

// The engine's own words, without what the drivers wrap around them.
QString reason(const QSqlError& error) {
  static const QRegularExpression wrapping(R"(\A(\[[^\]]*\])*\s*(ERROR:\s*)?|;\nError while [\s\S]*)");
  const QString text = error.databaseText().remove(wrapping).trimmed();
  return text.isEmpty() ? error.driverText() : text;
}

// The driver puts each further thought of a failed logon on a line of its own, indented with tabs, and
// may begin in lower case or end without a stop.
QString as_sentences(const QString& text) {
  QString joined;
  for (const QString& line : text.split(u'\n')) {
    const QString words = line.simplified();
    if (words.isEmpty()) continue;
    if (!joined.isEmpty()) joined += QStringView(u".?!:;,").contains(joined.back()) ? u" " : u". ";
    joined += words;
  }
  if (joined.isEmpty()) return joined;
  joined[0] = joined[0].toUpper();
  if (!QStringView(u".?!").contains(joined.back())) joined += u'.';
  return joined;
}

}  // namespace

std::unique_ptr<connection> connection::to_file(const QString& path) {
  auto made = std::make_unique<connection>(engine::sqlite);
  made->database_.setConnectOptions("QSQLITE_OPEN_URI");
  made->database_.setDatabaseName("file:" + QUrl::toPercentEncoding(path, "/") + "?mode=rw");
  return made;
}

std::unique_ptr<connection> connection::to_source(const QString& name, const QString& user,
                                                  const QString& password) {
  return through_odbc(name, user, password);
}

std::unique_ptr<connection> connection::to_server(const server_address& server, const QString& user,
                                                  const QString& password) {
  return through_odbc(
      QString("DRIVER=%1;SERVER=%2;PORT=%3;DATABASE=%4;SSLmode=prefer")
          .arg(braced(postgresql_driver), server.host, QString::number(server.port), server.database),
      user, password);
}

std::unique_ptr<connection> connection::through_odbc(const QString& target, const QString& user,
                                                     const QString& password) {
  auto made = std::make_unique<connection>(engine::postgresql);
  made->database_.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=8;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3");
  made->database_.setDatabaseName(target + odbc_settings);
  made->database_.setUserName(user);
  made->database_.setPassword(braced(password));  // Qt pastes it into the connection string as it is
  return made;
}

connection::connection(engine which) : dialect_(dialect_of(which)), database_(dialect_.driver) {}

connection::~connection() {
  prepared_.clear();
  rollback();
}

outcome connection::open() {
  if (!database_.open()) return {.failure = as_sentences(reason(database_.lastError()))};
  if (dialect_.engine == engine::sqlite) {
    if (auto failure = replace_case_functions(database_)) return {.failure = std::move(failure)};
  }
  for (const QString& statement : dialect_.session_statements) {
    if (outcome result = run_once(statement); result.failure) return result;
  }
  return {};
}

// A transaction that the server has lost must be rolled back first, or its rest would be committed alone.
bool connection::reachable() {
  if (!lost_) return true;
  if (in_transaction_ || !next_logon_.hasExpired()) return false;
  QElapsedTimer waited;
  waited.start();
  prepared_.clear();
  database_.close();
  lost_ = false;
  lost_ = open().failure.has_value();
  // A host that does not answer makes the statements of one action wait once, not one after the other.
  if (lost_) next_logon_.setRemainingTime(std::min(waited.elapsed(), longest_logon_pause_ms));
  return !lost_;
}

outcome connection::run(const QString& statement, const arguments& values,
                        const std::function<void(row&&)>& take) {
  return run_prepared(statement, {&values, 1}, take);
}

outcome connection::run_once(const QString& statement) {
  if (!reachable()) return {.failure = connection_lost};
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  return query.exec(statement) ? outcome{} : failed(query.lastError());
}

outcome connection::run_prepared(const QString& statement, std::span<const row> values,
                                 const std::function<void(row&&)>& take, const QStringList& names) {
  if (!reachable()) return {.failure = connection_lost};

  // Out of the cache while it runs, in case `take` runs the same statement.
  std::unique_ptr<QSqlQuery> query;
  if (const auto kept = prepared_.find(statement); kept != prepared_.end()) query = std::move(kept->second);
  if (!query) {
    query = std::make_unique<QSqlQuery>(database_);
    query->setForwardOnly(true);
    if (!query->prepare(to_driver_text(dialect_.translate(statement)))) return failed(query->lastError());
  }

  int position = 0;
  for (const row& part : values) {
    for (const scalar& value : part) {
      if (names.isEmpty()) {
        query->bindValue(position++, to_variant(value));
      } else {
        query->bindValue(names[position++], to_variant(value));
      }
    }
  }
  // A kept statement would fill the gaps with the values of its last run.
  if (position != query->boundValues().size()) return {.failure = "The statement lacks some of its values."};
  if (!query->exec()) return failed(query->lastError());

  const int rows = take ? fetch(*query, take) : std::max(query->numRowsAffected(), 0);
  if (query->lastError().isValid()) return failed(query->lastError());
  query->finish();

  if (prepared_.size() > most_prepared_statements) prepared_.clear();
  prepared_[statement] = std::move(query);
  return {.rows = rows};
}

outcome connection::insert(const QString& statement, int width, std::span<const row> rows) {
  const std::size_t batch = std::max(values_per_insert / width, 1);
  const QStringList names = mark_names(std::min(batch, rows.size()) * width);
  const auto statement_for = [&](std::size_t count) {
    QStringList tuples;
    for (std::size_t index = 0; index < count; ++index)
      tuples << u'(' + names.mid(index * width, width).join(u',') + u')';
    return statement + tuples.join(u',');
  };
  if (rows.size() <= batch) return run_prepared(statement_for(rows.size()), rows, {}, names);

  const QString full_batch = statement_for(batch);
  outcome result = run_once("SAVEPOINT insert_rows");
  if (result.failure) return result;
  for (auto rest = rows; !rest.empty() && !result.failure;) {
    const std::size_t count = std::min(batch, rest.size());
    result = run_prepared(count == batch ? full_batch : statement_for(count), rest.first(count), {}, names);
    rest = rest.subspan(count);
  }
  if (result.failure && run_once("ROLLBACK TO SAVEPOINT insert_rows").failure) spoiled_by_ = result.failure;
  if (const outcome released = run_once("RELEASE SAVEPOINT insert_rows");
      released.failure && !result.failure) {
    return released;
  }
  result.rows = static_cast<int>(rows.size());
  return result;
}

outcome connection::begin() {
  if (!reachable()) return {.failure = connection_lost};
  outcome result;
  if (dialect_.engine == engine::sqlite) {
    result = run_once("BEGIN IMMEDIATE");  // a deferred one would fail at its first write instead of waiting
  } else if (!database_.transaction()) {
    result = failed(database_.lastError());
  }
  in_transaction_ = !result.failure;
  return result;
}

outcome connection::commit() {
  if (!in_transaction_) return {};
  if (lost_) return {.failure = connection_lost};
  if (spoiled_by_) return {.failure = spoiled_by_};
  std::optional<qint64> id;
  if (outcome asked = read_transaction_id(id); asked.failure) return asked;
  if (!database_.commit()) {
    outcome result = failed(database_.lastError());
    if (lost_ && id && committed_after_all(*id)) return {};
    spoiled_by_ = result.failure;
    return result;
  }
  in_transaction_ = false;
  return {};
}

// The server's id of the open transaction, once it has written. SQLite cannot lose the answer to a commit.
outcome connection::read_transaction_id(std::optional<qint64>& id) {
  if (dialect_.engine != engine::postgresql) return {};
  QSqlQuery query(database_);
  if (!query.exec("SELECT txid_current_if_assigned()") || !query.next()) return failed(query.lastError());
  if (!query.value(0).isNull()) id = query.value(0).toLongLong();
  return {};
}

// A server can commit and lose the connection before it says so. Were the user told of a failure, trying
// again would store everything twice.
bool connection::committed_after_all(qint64 id) {
  in_transaction_ = false;  // whatever became of it, the lost connection has ended it
  if (!reachable()) {
    in_transaction_ = true;
    return false;
  }
  QSqlQuery query(database_);
  query.prepare("SELECT txid_status(?)");
  query.addBindValue(id);
  return query.exec() && query.next() && query.value(0).toString() == "committed";
}

outcome connection::rollback() {
  spoiled_by_.reset();
  if (!std::exchange(in_transaction_, false) || database_.rollback()) return {};
  return failed(database_.lastError());
}

outcome connection::failed(const QSqlError& error) {
  const QString text = reason(error);
  QSqlQuery probe(database_);
  if (dialect_.engine == engine::postgresql) {
    lost_ = !probe.exec("SELECT 1");
    if (lost_) return {.failure = connection_lost};
  } else if (in_transaction_ && probe.exec("BEGIN")) {
    // SQLite has given up the transaction, as it may on a full disk. What follows must not commit alone.
    spoiled_by_ = text;
  }
  return {.failure = text, .duplicate = text.contains(dialect_.duplicate_key_text)};
}

}  // namespace sql
