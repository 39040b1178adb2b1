/*
 * Checks that replace_case_functions gives SQLite full letter rules when Qt's driver runs the same
 * library that the program calls, and leaves a foreign one on ASCII rules with a warning. The
 * fixture opens a database in memory, lets the code decide or forces the decision through open(),
 * and counts warnings in a message handler. A separately loaded copy of the library serves as the
 * foreign one.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include <QFile>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "runtime/sql/sqlite_functions.h"

namespace {

// The system's SQLite loaded a second time from a copy of its file, as a driver with a private copy holds it.
class second_sqlite {
 public:
  second_sqlite() {
    // RTLD_NOLOAD gives a handle to the library already in the process, or null if there is none.
    void* const first = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    link_map* map = nullptr;
    if (first == nullptr || dlinfo(first, RTLD_DI_LINKMAP, &map) != 0) return;
    // Opening the same file again would return the library already loaded, so a copy under another
    // path is needed.
    const QString copy = folder_.filePath("libsqlite3-copy.so");
    if (QFile::copy(QString::fromLocal8Bit(map->l_name), copy))
      library_ = dlopen(QFile::encodeName(copy).constData(), RTLD_LAZY | RTLD_LOCAL);
    original_ = dlsym(first, "sqlite3_create_function_v2");
    // Gives back this reference alone; the library stays, as it was loaded before.
    dlclose(first);
  }
  ~second_sqlite() {
    if (library_ != nullptr) dlclose(library_);
  }

  // Whether it is loaded apart from the first, with functions of its own.
  bool apart() const { return library_ != nullptr && code() != nullptr && code() != original_; }
  // A null handle would make dlsym search the whole program and find the first library's function,
  // which is why apart() tests library_ first.
  const void* code() const { return dlsym(library_, "sqlite3_create_function_v2"); }

 private:
  QTemporaryDir folder_;
  void* library_ = nullptr;
  const void* original_ = nullptr;
};

class sqlite_driver : public testing::Test {
 protected:
  sqlite_driver() : database_(QSqlDatabase::addDatabase("QSQLITE", "sqlite_driver")) {
    database_.setDatabaseName(":memory:");
    previous_handler_ = qInstallMessageHandler(count_warning);
    warnings = 0;
  }
  ~sqlite_driver() override {
    qInstallMessageHandler(previous_handler_);
    // The handle has to go before removeDatabase, or Qt warns that the connection is still in use.
    database_ = {};
    QSqlDatabase::removeDatabase("sqlite_driver");
  }

  // Opens the database as the program does, with the decision made or given.
  void open(std::optional<bool> ours = std::nullopt) {
    ASSERT_TRUE(database_.open());
    EXPECT_EQ(ours ? sql::replace_case_functions(database_, *ours) : sql::replace_case_functions(database_),
              std::nullopt);
  }

  QVariant value(const QString& question) {
    QSqlQuery query(database_);
    return query.exec(question) && query.next() ? query.value(0) : QVariant();
  }

  // Static, because Qt takes a plain function pointer, and so the count is static too. Other
  // messages are dropped while it is installed.
  static void count_warning(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains("SQLite of its own")) ++warnings;
  }

  static inline int warnings = 0;
  QSqlDatabase database_;
  QtMessageHandler previous_handler_ = nullptr;
};

TEST_F(sqlite_driver, counts_as_ours_only_when_it_runs_the_very_library_that_we_call) {
  ASSERT_TRUE(database_.open());
  // The address of the driver's meta object tells which library the driver's code belongs to.
  EXPECT_TRUE(sql::calls_our_sqlite(database_.driver()->metaObject()))
      << "Qt's driver, on the system's SQLite";

  const second_sqlite copy;
  ASSERT_TRUE(copy.apart());
  EXPECT_FALSE(sql::calls_our_sqlite(copy.code())) << "a copy of the same version";
  EXPECT_FALSE(sql::calls_our_sqlite(&QObject::staticMetaObject)) << "a library without SQLite";
}

TEST_F(sqlite_driver, ours_compares_any_letters) {
  open();
  EXPECT_EQ(value("SELECT upper('žluťoučký') || lower('ÆØÅ')"), "ŽLUŤOUČKÝ" + QString("æøå"));
  EXPECT_EQ(value("SELECT 'Ørsted' LIKE 'ør%'"), 1);
  EXPECT_EQ(warnings, 0);
}

TEST_F(sqlite_driver, a_foreign_one_opens_with_ascii_rules_and_says_so_once) {
  open(false);
  // Letters outside ASCII stay as they are, so the result mixes both cases.
  EXPECT_EQ(value("SELECT upper('žluťoučký é')"), "žLUťOUčKý é");
  EXPECT_EQ(value("SELECT 'Ørsted' LIKE 'ør%'"), 0);
  EXPECT_EQ(value("SELECT 'Orsted' LIKE 'or%'"), 1);
  database_.close();
  // The second opening has the same ASCII rules but adds no warning to the count.
  open(false);
  EXPECT_EQ(value("SELECT lower('ABC Ä')"), "abc Ä");
  EXPECT_EQ(warnings, 1);
}

}  // namespace
