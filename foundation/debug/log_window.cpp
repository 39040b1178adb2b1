#include "foundation/debug/log_window.h"

#include <QTime>

#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace {

constexpr int lines_kept = 2000;

}  // namespace

log_window::log_window(const QString& title) {
  setWindowTitle(title);
  setWindowFlags(Qt::Tool);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setReadOnly(true);
  setMaximumBlockCount(lines_kept);
  setFont(ui::font_of({.face = "Courier New"}));
  resize(ui::pixels({0, 0, 2900, 1200}).size());
}

void log_window::add(const QString& text) {
  appendPlainText(QTime::currentTime().toString(Qt::ISODateWithMs) + "  " + text);
}
