#pragma once

class QWidget;

namespace ui {

// A control with a `constructor` event, which runs once its window and all its siblings exist.
class constructed {
 public:
  virtual ~constructed() = default;
  virtual void constructor() {}
};

// Raises the event of every control in `parent`, and then its own: a tab's comes after its pages'.
void run_constructors(QWidget* parent);

}  // namespace ui
