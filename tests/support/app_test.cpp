#include "tests/support/app_test.h"

#include <QFile>

#include "dravo/classes.h"
#include "dravo/frame/w_splash.h"
#include "dravo/logon/w_logon.h"
#include "exam/classes.h"
#include "outlook/classes.h"
#include "runtime/os/profile.h"
#include "system/classes.h"

namespace {

constexpr QSize frame_size(1214, 640);  // the room that a 1366 by 768 screen leaves, at scale 1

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
  register_dravo_classes();
  register_outlook_classes();
  register_system_classes();
  register_exam_classes();
}

app_test::~app_test() {
  settle();
  program.reset();
  qInstallMessageHandler(previous_handler_);
}

void app_test::log_on(const QString& userid, const QString& password) {
  program.reset();
  program = std::make_unique<dravo>();
  user.expect_dialog<w_logon>([&](w_logon& logon) {
    act::type_into(logon.dw_logon, 1, "s_userid", userid);
    act::type_into(logon.dw_logon, 1, "s_password", password);
    act::press(Qt::Key_Return);
  });
  ASSERT_EQ(program->open(), success);
  for (QWidget* each : QApplication::topLevelWidgets()) {
    if (dynamic_cast<w_splash*>(each)) each->close();
  }
  frame().showNormal();
  frame().resize(frame_size);
  frame().activateWindow();
  settle();
}

void app_test::fail_once(const QString& part) {
  SQLCA->veto = [part, spent = false](const QString& statement) mutable {
    return statement.contains(part, Qt::CaseInsensitive) && !std::exchange(spent, true);
  };
}
