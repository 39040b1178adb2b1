#pragma once

#include "runtime/ui/listview.h"
#include "runtime/ui/treeview.h"

// Trees and lists as the user sees and works them. A tree item is named by its label, or by the end of its
// path where labels repeat ("Students/Ann"). Naming an item that is not there fails the test.
namespace items {

// The name of the empty space below the items.
inline const QString nowhere;

int handle(const ui::treeview& tree, const QString& path);
// Scrolls to the item, opening its parents, and gives its middle in the tree's own pixels.
QPoint point(ui::treeview& tree, const QString& path);

void click(ui::treeview& tree, const QString& path);
void double_click(ui::treeview& tree, const QString& path);
void right_click(ui::treeview& tree, const QString& path);
void drag(ui::treeview& from, const QString& from_path, ui::treeview& to, const QString& to_path);

// The items on show, with the selected one marked: "Groups(Staff, *Students(Ann)), Users".
QString dump(const ui::treeview& tree);

QStringList labels(const ui::listview& list);
void double_click(ui::listview& list, const QString& label);

}  // namespace items
