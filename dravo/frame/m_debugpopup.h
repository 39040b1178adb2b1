#pragma once

#include <QMenu>

#include <functional>

// Switches the diagnostic services. Its captions show their state at the time it is made; `switched`
// runs after a switch has been worked.
class m_debugpopup : public QMenu {
 public:
  m_debugpopup(QWidget* parent, std::function<void()> switched);

 private:
  void add_switch(const char* start, const char* stop, bool on, void (*set)(bool));

  std::function<void()> switched_;
};
