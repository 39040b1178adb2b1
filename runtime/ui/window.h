#pragma once

#include <QWidget>

#include <initializer_list>

#include "runtime/core/results.h"

namespace ui {

// A window and its life: the controls' constructors, `open`, showing; later `closequery` and `closed`.
// Enter presses its default button.
class window : public QWidget {
  Q_OBJECT

 public:
  // The size is that of the work area, in layout units.
  explicit window(const QString& title = {}, int width = 0, int height = 0);

  // Raises the opening events. Whoever opens the window then shows it, unless it has closed itself.
  void run_opening();
  bool is_open() const { return open_; }

  // Opens the window as a dialog, and returns once it has closed. The object stays, to be read.
  void open_modal();

  int workspacewidth() const;
  int workspaceheight() const;

  virtual void activate() {}
  virtual void deactivate() {}

 Q_SIGNALS:
  void finished();

 protected:
  virtual void open() {}
  virtual void opened() {}
  virtual int closequery() { return allow; }
  virtual void closed() {}

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool open_ = false;
};

// Gives the focus to the control in `parent` that had it last, or else to its first tab stop. The tab order
// is the order of creation, unless `set_tab_order` has changed it.
void restore_focus(QWidget* parent);

// Puts the controls into the tab order one after the other, from where the first of them stands.
void set_tab_order(std::initializer_list<QWidget*> controls);

}  // namespace ui
