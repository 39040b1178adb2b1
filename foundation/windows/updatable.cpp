/*
 * Numbers controls as they are created, so that those inside a widget can be listed in that order.
 */
#include "foundation/windows/updatable.h"

#include <QWidget>

#include <algorithm>

updatable::updatable() {
  static int created = 0;
  serial_ = ++created;
}

// Qt's own order of children changes whenever one is raised.
std::vector<updatable*> updatable::all_in(const QWidget& parent) {
  std::vector<updatable*> found;
  for (QWidget* child : parent.findChildren<QWidget*>()) {
    auto* control = dynamic_cast<updatable*>(child);
    // findChildren also goes into dialogs and other windows parented here; their controls are left
    // out.
    if (control && child->window() == parent.window()) found.push_back(control);
  }
  std::ranges::sort(found, {}, &updatable::serial_);
  return found;
}
