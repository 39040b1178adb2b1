#pragma once

#include <QMenu>

// Switches the diagnostic services. Its captions show their state at the time it is made.
class m_debugpopup : public QMenu {
 public:
  explicit m_debugpopup(QWidget* parent);

 private:
  void add_switch(const char* start, const char* stop, bool on, void (*set)(bool));
};
