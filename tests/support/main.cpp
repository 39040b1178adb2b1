/*
 * Sends settings, data and ODBC configuration to a temporary folder before Qt starts, since the
 * platform is chosen when the application is constructed. The folder is declared first and so
 * outlives the application.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "runtime/ui/look.h"

int main(int argc, char** argv) {
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
  qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
  qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
  qputenv("ODBCINI", home.filePath("odbc.ini").toUtf8());
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("EXAMORA_TEST_PLATFORM", "offscreen").toUtf8());
  qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");

  testing::InitGoogleTest(&argc, argv);
  const QApplication application(argc, argv);
  ui::apply_look();
  return RUN_ALL_TESTS();
}
