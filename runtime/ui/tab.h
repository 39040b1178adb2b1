#pragma once

#include <QPointer>
#include <QTabBar>

#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/core/results.h"
#include "runtime/ui/constructed.h"

namespace ui {

class tabpage;

// A tab control. Pages count from 1. Every change of page, the user's or `selecttab`'s, runs
// `selectionchanging`, the switch, then `selectionchanged`. Disabling a page only keeps the user from
// choosing it: the page shown stays, and `selecttab` can still go there. Qt's own tab widget offers
// neither the refusal nor that.
class tab : public QWidget, public constructed {
  Q_OBJECT

 public:
  tab(QWidget* parent, const box& place);

  int selecttab(int index);
  int selectedtab() const { return selected_; }
  QTabBar& bar() const { return *bar_; }

  virtual int selectionchanging(int /*oldindex*/, int /*newindex*/) { return allow; }
  virtual void selectionchanged(int /*oldindex*/, int /*newindex*/) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class tabpage;

  int add_page(tabpage* page, const QString& text);
  void select_neighbour(int step);
  void update_bar();
  QRect page_rect() const;

  QTabBar* bar_;
  std::vector<QPointer<tabpage>> pages_;
  int selected_ = 0;
};

// Adds itself as the last page of its tab control.
class tabpage : public QWidget {
 public:
  tabpage(tab& owner, const QString& text, bool enabled = true);

  void setpicture(const QString& name);

 private:
  tab& owner_;
  int index_;
};

}  // namespace ui
