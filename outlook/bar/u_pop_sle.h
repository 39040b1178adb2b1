#pragma once

#include <QPointer>

#include "foundation/controls/standard_controls.h"

// An edit box for one entry. Enter raises its parent's `ue_editfinish`; Escape and the loss of the focus
// raise `ue_editcancel`. The parent closes it.
class u_pop_sle : public u_sle {
 public:
  explicit u_pop_sle(QWidget* window) : u_sle(window, {}) {}

  int of_setparent(QObject* apo_parent);

  bool ib_notify = false;  // the parent knows already that the edit is over

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void notify_parent(const char* event_name);

  QPointer<QObject> ipo_parent;
};
