#include "outlook/bar/u_pop_sle.h"

#include <QKeyEvent>

#include "runtime/core/events.h"
#include "runtime/core/results.h"

int u_pop_sle::of_setparent(QObject* apo_parent) {
  if (!apo_parent) return failure;
  ipo_parent = apo_parent;
  return success;
}

void u_pop_sle::notify_parent(const char* event_name) {
  ib_notify = true;
  if (ipo_parent) triggerevent(ipo_parent, event_name);
}

void u_pop_sle::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: return notify_parent("ue_editcancel");
    case Qt::Key_Return:
    case Qt::Key_Enter: return notify_parent("ue_editfinish");
    default: return u_sle::keyPressEvent(event);
  }
}

void u_pop_sle::focusOutEvent(QFocusEvent* event) {
  u_sle::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;  // its own Cut, Copy and Paste menu
  post(this, [this] {
    if (!ib_notify) notify_parent("ue_editcancel");
  });
}
