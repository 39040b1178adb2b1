#pragma once

#include <QHash>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

#include "runtime/core/geometry.h"
#include "runtime/core/scalar.h"
#include "runtime/ui/drag.h"

namespace ui {

struct treeviewitem {
  QString label;
  int pictureindex = 0;  // Counted from 1 in the tree's pictures; any other number shows none.
  int selectedpictureindex = 0;
  scalar data;
  bool children = false;  // Its children are still to come, from `itempopulate`.
  int level = 0;          // Set by the tree: 1 at the top.
};

// A tree whose items are known by handles. A handle is above 0 and is never used again, so a stale one is
// harmless: reading it gives nothing and changing it does nothing. 0 stands for no item, and for the parent
// of the top-level items. Any event may open a message box or rebuild the tree.
class treeview : public QTreeWidget, public drop_target {
  Q_OBJECT

 public:
  enum class placing { sorted, first, last };
  enum class relative { root, current, parent, child, next, previous };

  treeview(QWidget* parent, const box& place);

  void setpictures(QList<QIcon> pictures);
  int addpicture(const QIcon& picture);

  // Lets the user drag items. Without an icon the pointer carries the item's picture.
  void setdragauto(bool on, const QIcon& icon = {});

  // The new handle, or 0 if the parent is gone. Sorting is by label and disregards case.
  int insertitem(int parent, const treeviewitem& item, placing where = placing::sorted);
  std::optional<treeviewitem> getitem(int handle) const;
  // An item that was inserted sorted moves to the place of its new label.
  void setitem(int handle, const treeviewitem& item);
  // Takes the descendants along. The selection passes to the next sibling, else the previous, else the
  // parent.
  void deleteitem(int handle);
  void deleteitems();

  // `root` is the first top-level item and `current` the selected one; neither needs a handle.
  int finditem(relative wanted, int handle = 0) const;
  int handle_of(const QTreeWidgetItem* item) const;

  // Brings the item into view. 0 clears the selection.
  void selectitem(int handle);
  void expanditem(int handle);
  void expandall(int handle);
  // Outlines the item until the drag leaves or drops.
  void setdrophighlight(int handle);

  // After any change of the selection, by mouse, key or code. Either handle may be 0.
  virtual void selectionchanged(int /*oldhandle*/, int /*newhandle*/) {}
  // The left button went down and has selected the item. On empty space: 0, and the selection is kept.
  virtual void clicked(int /*handle*/) {}
  // The right button selects nothing.
  virtual void rightclicked(int /*handle*/) {}
  // Once, when an item marked as having `children` is first expanded.
  virtual void itempopulate(int /*handle*/) {}
  // May call `cancel_drag`.
  virtual void begindrag(int /*handle*/) {}
  virtual void dragwithin(QWidget* source, int handle);
  virtual void dragdrop(QWidget* /*source*/, int /*handle*/) {}
  void dragleave(QWidget* source) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

 private:
  static constexpr int row_pixels = 19;

  class node;
  using QTreeWidget::clear;  // It would leave the handles behind.

  void dragwithin(QWidget* source, QPoint position) final;
  void dragdrop(QWidget* source, QPoint position) final;
  void end_drag_feedback();
  void scroll_under_drag();

  QTreeWidgetItem* branch(int handle) const;
  QTreeWidgetItem* branch_holding(const QTreeWidgetItem* item) const;
  int handle_at(QPoint viewport_position) const;
  bool is_on_expand_button(QPoint viewport_position) const;
  void toggle(int handle);
  void populate(int handle);
  void forget(const QTreeWidgetItem* item);
  void announce_selection();

  QHash<int, node*> nodes_;
  QList<QIcon> pictures_;
  int last_handle_ = 0;
  int announced_ = 0;

  bool dragauto_ = false;
  QIcon drag_icon_;
  int pressed_ = 0;
  QPoint pressed_at_;
  int drop_highlight_ = 0;
  int drag_y_ = 0;
  QTimer drag_scroll_;
};

}  // namespace ui
