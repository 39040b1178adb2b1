#include "tests/support/start_program.h"

#include "dravo/classes.h"
#include "dravo/frame/w_splash.h"
#include "dravo/logon/w_logon.h"
#include "exam/classes.h"
#include "outlook/classes.h"
#include "runtime/ui/look.h"
#include "system/classes.h"
#include "tests/support/act.h"

namespace {

// The room that a 1366 by 768 screen leaves, in pixels at scale 1. A display that gives a larger scale gives
// a larger frame, as the program's own frame fills the screen.
constexpr QSize frame_size(1214, 640);

}  // namespace

void register_classes() {
  register_dravo_classes();
  register_outlook_classes();
  register_system_classes();
  register_exam_classes();
}

void start_program(std::unique_ptr<dravo>& program, scripted_user& user, const QString& userid,
                   const QString& password) {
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
  w_frame& frame = *gnv_app->iw_current_frame;
  frame.showNormal();
  frame.resize(QSize(ui::scaled(frame_size.width()), ui::scaled(frame_size.height())));
  frame.activateWindow();
  settle();
}
