#pragma once

#include <QAction>
#include <QMenu>

#include <memory>
#include <vector>

class QMenuBar;
class QToolBar;

namespace ui {

struct item_spec {
  QString text;  // a tab separates the caption from its shortcut, as in "&Save\tCtrl+S"
  QString microhelp;
  QByteArray message;  // the event that choosing it sends
  QString picture;
  QString toolbar_text;  // without one it has no toolbar button
  int toolbar_order = 0;
  int toolbar_space = 0;
};

class menu_item : public QAction {
 public:
  menu_item(const item_spec& spec, QObject* parent);

  // Takes it off the menu and the toolbar.
  void hide();
  bool has_button() const { return toolbaritemvisible && isVisible(); }

  QByteArray message;
  bool toolbaritemvisible;
  int toolbaritemorder;
  int toolbaritemspace;
};

// A menu bar's drop-downs and the toolbar that goes with them.
class menu : public QObject {
 public:
  QMenu* add_dropdown(const QString& text);
  menu_item* add_item(QMenu* parent, const item_spec& spec);

  // An item that opens a menu of its own, to be filled through its `menu()`.
  menu_item* add_cascade(QMenu* parent, const item_spec& spec);

  const std::vector<menu_item*>& items() const { return items_; }
  bool has_buttons() const;

  // Replaces what the two bars show. A drop-down without a visible item is left out.
  void show_in(QMenuBar& menu_bar, QToolBar& tool_bar) const;

  virtual int of_sendmessage(const QByteArray& message) = 0;

 private:
  std::vector<std::unique_ptr<QMenu>> dropdowns_;
  std::vector<menu_item*> items_;
};

}  // namespace ui
