#include "runtime/ui/popup.h"

namespace ui {

void popup(QMenu* menu, QPoint at) { popup(menu, at, menu); }

void popup(QMenu* submenu, QPoint at, QMenu* whole) {
  // Queued, so that the deletion waits until the handler that closed the menu has returned.
  QObject::connect(submenu, &QMenu::aboutToHide, whole, &QObject::deleteLater, Qt::QueuedConnection);
  submenu->popup(at);
}

}  // namespace ui
