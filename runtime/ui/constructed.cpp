/*
 * Walks the widget tree depth first, passing through plain widgets to reach the controls inside
 * them.
 */
#include "runtime/ui/constructed.h"

#include <QWidget>

namespace ui {

void run_constructors(QWidget* parent) {
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) run_constructors(child);
  if (auto* control = dynamic_cast<constructed*>(parent)) control->constructor();
}

}  // namespace ui
