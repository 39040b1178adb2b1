/*
 * Turns Escape into pfc_cancel and leaves other keys to w_master.
 */
#include "foundation/windows/w_response.h"

#include <QKeyEvent>

void w_response::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return pfc_cancel();
  w_master::keyPressEvent(event);
}
