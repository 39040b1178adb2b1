#pragma once

#include <QMenu>

class u_outlookbar;

// The navigation bar's right-button menu. It serves one popup, and deletes itself afterwards.
class m_outlook : public QMenu {
 public:
  explicit m_outlook(u_outlookbar* adw_bar);

  // Shows one of the two submenus at a point of the screen.
  void of_popup(QMenu* submenu, QPoint position);

  QMenu* const m_view = addMenu("&View");
  QMenu* const m_item = addMenu("&Item");

 private:
  void add_view_choice(const QString& caption, int view);
  template <class Command>
  void add_command(QMenu* submenu, const QString& caption, Command command);

  u_outlookbar* idw_parent;
};
