#include <fontconfig/fontconfig.h>

#include <QApplication>

#include <thread>

#include "dravo/application/dravo.h"
#include "dravo/classes.h"
#include "exam/classes.h"
#include "outlook/classes.h"
#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "system/classes.h"

int main(int argc, char** argv) {
  // Reading the font configuration takes about as long as reaching the display, so the two overlap.
  std::jthread font_configuration([] { FcInit(); });
  const QApplication qt(argc, argv);
  // The look below is the first to need fonts. Without the whole configuration it would read it again.
  font_configuration.join();
  QApplication::setWindowIcon(ui::picture("examora.ico"));
  QApplication::setQuitOnLastWindowClosed(false);
  ui::apply_look();
  register_dravo_classes();
  register_outlook_classes();
  register_system_classes();
  register_exam_classes();

  dravo application;
  if (application.open() != success) return EXIT_FAILURE;
  QObject::connect(gnv_app->iw_current_frame, &ui::window::finished, [] { QApplication::exit(); });
  return QApplication::exec();
}
