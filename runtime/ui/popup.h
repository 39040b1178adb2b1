#pragma once

#include <QIcon>
#include <QMenu>

// Menus that pop up at a point. A command chosen in one runs only after the menu has closed and its own
// key or mouse handler has returned: the command may open a box with an event loop of its own, in which
// the menu is deleted, or may delete what the menu was shown for.
namespace ui {

// Adds an entry whose command runs once the menu has closed, unless `context` has gone by then.
template <class Command>
QAction* add_command(QMenu& menu, const QIcon& icon, const QString& text, const QObject* context,
                     Command command) {
  QAction* entry = menu.addAction(icon, text);
  QObject::connect(entry, &QAction::triggered, context, std::move(command), Qt::QueuedConnection);
  return entry;
}

template <class Command>
QAction* add_command(QMenu& menu, const QString& text, const QObject* context, Command command) {
  return add_command(menu, QIcon(), text, context, std::move(command));
}

// Shows a menu made for this one showing and returns at once. The menu is deleted once it has closed and
// the handler that closed it has returned; a command chosen in it needs nothing of it.
void popup(QMenu* menu, QPoint at);

// The same for one submenu of a menu made for it, which is deleted with it.
void popup(QMenu* submenu, QPoint at, QMenu* whole);

}  // namespace ui
