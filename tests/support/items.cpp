/*
 * Finds tree and list items by the labels a user reads, and works them with mouse input at their
 * place on the screen. A path is resolved to an item, the item is scrolled into view, and its
 * middle is handed to the mouse functions. Dumps and label lists turn what is displayed into text
 * that a test can compare.
 */
#include "tests/support/items.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/mouse.h"

namespace items {
namespace {

QTreeWidgetItem* search(const QTreeWidgetItem& parent, const QString& parent_path, const QString& wanted) {
  // Level by level within a branch, so that a label means the item nearest the top.
  for (int place = 0; place < parent.childCount(); ++place) {
    QTreeWidgetItem* child = parent.child(place);
    // The slash before both sides makes whole labels match: "/Students/Ann" ends with "/Ann",
    // while "/Students/Joann" does not.
    if ((parent_path + u'/' + child->text(0)).endsWith(u'/' + wanted)) return child;
  }
  for (int place = 0; place < parent.childCount(); ++place) {
    const QTreeWidgetItem& child = *parent.child(place);
    if (auto* found = search(child, parent_path + u'/' + child.text(0), wanted)) return found;
  }
  return nullptr;
}

QTreeWidgetItem* find(const ui::treeview& tree, const QString& path) {
  QTreeWidgetItem* found = search(*tree.invisibleRootItem(), {}, path);
  // The failure is recorded but the test goes on, so callers get a null item.
  if (!found) ADD_FAILURE() << "No item " << path.toStdString() << " in " << dump(tree).toStdString();
  return found;
}

QString dump_children(const QTreeWidgetItem& parent) {
  QStringList parts;
  for (int place = 0; place < parent.childCount(); ++place) {
    const QTreeWidgetItem& child = *parent.child(place);
    QString part = (child.isSelected() ? "*" : "") + child.text(0);
    // Children of a collapsed item are left out, even when one of them is selected.
    if (child.isExpanded() && child.childCount() > 0) part += u'(' + dump_children(child) + u')';
    parts.append(part);
  }
  return parts.join(", ");
}

}  // namespace

int handle(const ui::treeview& tree, const QString& path) { return tree.handle_of(find(tree, path)); }

QPoint point(ui::treeview& tree, const QString& path) {
  const QTreeWidgetItem* item = path == nowhere ? nullptr : find(tree, path);
  // An item that was not found ends up here too, after its failure is recorded. The point lies two
  // pixels inside the viewport's corner.
  if (!item) return tree.viewport()->geometry().bottomRight() - QPoint(2, 2);
  tree.scrollToItem(item);
  // The item's rectangle is in viewport pixels, while the mouse functions are given the tree
  // itself, hence the mapping.
  return tree.viewport()->mapToParent(tree.visualItemRect(item).center());
}

void click(ui::treeview& tree, const QString& path) { mouse::click(&tree, point(tree, path)); }

void double_click(ui::treeview& tree, const QString& path) { mouse::double_click(&tree, point(tree, path)); }

void right_click(ui::treeview& tree, const QString& path) {
  mouse::click(&tree, point(tree, path), Qt::RightButton);
}

void drag(ui::treeview& from, const QString& from_path, ui::treeview& to, const QString& to_path) {
  mouse::press(&from, point(from, from_path));
  // The target is looked for only now, since showing it may scroll the source out of view.
  const QPoint target = point(to, to_path);
  // Qt starts a drag only after the pointer has gone a minimum distance. With a distance of 10 and
  // a target at x 100, the moves go to 80 and then 100, which is enough even if source and target
  // are close.
  mouse::move(&to, target - QPoint(2 * QApplication::startDragDistance(), 0));
  mouse::move(&to, target);
  mouse::release(&to, target);
}

QString dump(const ui::treeview& tree) { return dump_children(*tree.invisibleRootItem()); }

QStringList labels(const ui::listview& list) {
  QStringList all;
  for (int index = 1; index <= list.totalitems(); ++index) all.append(list.label(index));
  return all;
}

void double_click(ui::listview& list, const QString& label) {
  // List items count from 1 but model rows from 0, and so do the places in `labels`. An unknown
  // label gives -1, hence an invalid index.
  const QModelIndex index = list.model()->index(static_cast<int>(labels(list).indexOf(label)), 0);
  ASSERT_TRUE(index.isValid()) << "No item " << label.toStdString();
  list.scrollTo(index);
  // An item wider than the viewport is clicked in the middle of its visible part.
  mouse::double_click(list.viewport(), (list.visualRect(index) & list.viewport()->rect()).center());
}

}  // namespace items
