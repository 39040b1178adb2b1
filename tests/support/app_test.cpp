/*
 * Starts the real program for each test and takes it down again while a Qt message handler turns
 * misuse into test failures. The registry file is removed before the classes are registered, so no
 * test inherits settings. A logon that fails ends the test by an exception.
 */
#include "tests/support/app_test.h"

#include <QFile>

#include <stdexcept>

#include "runtime/os/profile.h"
#include "tests/support/start_program.h"

namespace {

void fail_on_misuse(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (text.startsWith("DataWindow:")) {
    ADD_FAILURE() << text.toStdString();
  } else if (!text.startsWith("This plugin does not support")) {
    std::cerr << text.toStdString() << '\n';
  }
}

}  // namespace

app_test::app_test() : previous_handler_(qInstallMessageHandler(fail_on_misuse)) {
  QFile::remove(os::config_folder() + "/registry.json");
  register_classes();
}

// Posted work runs while the program still exists, and the handler goes last, so that complaints
// made during teardown still count.
app_test::~app_test() {
  settle();
  program.reset();
  qInstallMessageHandler(previous_handler_);
}

void app_test::log_on(const QString& userid, const QString& password) {
  start_program(program, user, userid, password);
  // A test goes on after its helper's assertion fails, and would crash on the frame that is not there.
  if (HasFatalFailure()) throw std::runtime_error("The logon did not succeed");
}

void app_test::fail_once(const QString& part) {
  // `spent` lives in the closure and flips only on a match, because `&&` skips the exchange
  // otherwise. A second call replaces the first veto.
  SQLCA->veto = [part, spent = false](const QString& statement) mutable {
    return statement.contains(part, Qt::CaseInsensitive) && !std::exchange(spent, true);
  };
}
