/*
 * Keeps a tree whose items are known to callers by integer handles, with nodes_ leading from a
 * handle to its node and 0 standing for no item or the top level. Mouse and keyboard input ends in
 * selectitem() or expanditem(); selection changes are reported by announce_selection(), and items
 * marked as having children are filled through populate(). Handlers may alter the tree, so code
 * that goes on after calling one looks its handle up again. A node must leave nodes_ before it is
 * deleted.
 */
#include "runtime/ui/treeview.h"

#include <QMouseEvent>

#include <algorithm>
#include <ranges>
#include <utility>

#include "runtime/core/colors.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace ui {
namespace {

constexpr int picture_pixels = 16;
constexpr int drag_scroll_milliseconds = 120;

}  // namespace

// Answers Qt's questions from its treeviewitem instead of storing copies by role, so the label and
// pictures have one source.
class treeview::node : public QTreeWidgetItem {
 public:
  node(const treeview& tree, int own_handle, bool keeps_sorted)
      : handle(own_handle), sorted(keeps_sorted), tree_(tree) {}

  const treeviewitem& item() const { return item_; }

  void assign(const treeviewitem& item) {
    item_ = item;
    // With the mark set, the expand button shows even before there are children; without it, only
    // when there are some.
    setChildIndicatorPolicy(item.children ? ShowIndicator : DontShowIndicatorWhenChildless);
    // Qt cannot notice a change behind the overridden data(), so the view has to be told.
    emitDataChanged();
  }

  QIcon picture() const {
    // Picture numbers count from 1. For 0 or a number past the end, value() gives an empty icon.
    return tree_.pictures_.value((isSelected() ? item_.selectedpictureindex : item_.pictureindex) - 1);
  }

  QVariant data(int /*column*/, int role) const override {
    switch (role) {
      case Qt::DisplayRole: return item_.label;
      case Qt::DecorationRole: return picture();
      case Qt::SizeHintRole: return QSize(0, scaled(row_pixels));
      default: return {};
    }
  }

  bool operator<(const QTreeWidgetItem& other) const override {
    // text(0) arrives at the label through data(). Case is folded first, so labels that differ
    // only in case rank as equal.
    return text(0).toCaseFolded().localeAwareCompare(other.text(0).toCaseFolded()) < 0;
  }

  // Binary search, which needs the children to be in order already. Equal labels go before the new
  // one: among Ant, bee and Cow, a new Bee gets place 2.
  int sorted_place_in(const QTreeWidgetItem& parent) const {
    const auto places = std::views::iota(0, parent.childCount());
    const auto comes_first = [&](int place) { return !(*this < *parent.child(place)); };
    return static_cast<int>(std::ranges::partition_point(places, comes_first) - places.begin());
  }

  const int handle;
  // Tells setitem() to put the siblings in order again after a change.
  const bool sorted;

 private:
  const treeview& tree_;
  treeviewitem item_;
};

treeview::treeview(QWidget* parent, const box& place) : QTreeWidget(parent) {
  ui::place(this, place);
  QPalette tints = palette();
  tints.setColor(QPalette::Highlight, color_of(colors::pale_selection));
  // Selected text keeps its usual colour on the pale highlight.
  tints.setColor(QPalette::HighlightedText, tints.color(QPalette::Text));
  setPalette(tints);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setIconSize({scaled(picture_pixels), scaled(picture_pixels)});
  setIndentation(scaled(picture_pixels));
  setEditTriggers(NoEditTriggers);
  // Right clicks then reach mousePressEvent() and do not become context menu events.
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Covers expansion that Qt starts itself, such as by keyboard. After expanditem() the item's
  // mark is already off and populate() does nothing.
  connect(this, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { populate(handle_of(item)); });
  drag_scroll_.setInterval(drag_scroll_milliseconds);
  drag_scroll_.callOnTimeout(this, &treeview::scroll_under_drag);
}

void treeview::setpictures(QList<QIcon> pictures) {
  pictures_ = std::move(pictures);
  // Nodes look their icons up when painted, so a repaint is enough to show the new ones.
  viewport()->update();
}

int treeview::addpicture(const QIcon& picture) {
  pictures_.append(picture);
  // The new size is also the number of the added picture, as these count from 1.
  return static_cast<int>(pictures_.size());
}

void treeview::setdragauto(bool on, const QIcon& icon) {
  dragauto_ = on;
  drag_icon_ = icon;
}

// Parent 0 means the top level; an unknown parent inserts nothing and returns 0.
int treeview::insertitem(int parent, const treeviewitem& item, placing where) {
  QTreeWidgetItem* holder = branch(parent);
  if (!holder) return 0;
  auto* added = new node(*this, ++last_handle_, where == placing::sorted);
  // Must precede the search for a sorted place, which compares labels.
  added->assign(item);
  nodes_.insert(added->handle, added);
  switch (where) {
    case placing::sorted: holder->insertChild(added->sorted_place_in(*holder), added); break;
    case placing::first: holder->insertChild(0, added); break;
    case placing::last: holder->addChild(added); break;
  }
  return added->handle;
}

std::optional<treeviewitem> treeview::getitem(int handle) const {
  const node* found = nodes_.value(handle);
  if (!found) return std::nullopt;
  treeviewitem item = found->item();
  // The level is worked out on each call: 1 at the top, 2 for a child of a top item.
  item.level = 1;
  for (const QTreeWidgetItem* above = found->parent(); above; above = above->parent()) ++item.level;
  return item;
}

void treeview::setitem(int handle, const treeviewitem& item) {
  node* found = nodes_.value(handle);
  if (!found) return;
  found->assign(item);
  // A new label may belong elsewhere. This sorts all the siblings, including those that were
  // inserted as first or last.
  if (found->sorted) branch_holding(found)->sortChildren(0, Qt::AscendingOrder);
}

void treeview::deleteitem(int handle) {
  node* doomed = nodes_.value(handle);
  if (!doomed) return;
  // The heir is the next sibling, else the previous one, else the parent. It has to be found while
  // the item is still in the tree: with A, B and C, deleting a selected B leads to C.
  int heir = finditem(relative::next, handle);
  if (heir == 0) heir = finditem(relative::previous, handle);
  if (heir == 0) heir = finditem(relative::parent, handle);
  const int selected = finditem(relative::current);
  forget(doomed);
  // forget() has dropped the whole branch, so a selected handle that is now unknown was the item
  // itself or lay below it.
  const bool loses_selection = selected != 0 && !nodes_.contains(selected);
  // Qt would choose an heir of its own to a current item, even to one that is not selected.
  if (loses_selection || selected == 0) selectionModel()->clear();
  // Deleting a tree item also deletes its children and takes it out of the tree.
  delete doomed;
  if (loses_selection) selectitem(heir);
}

void treeview::deleteitems() {
  nodes_.clear();
  clear();
  announce_selection();
}

int treeview::finditem(relative wanted, int handle) const {
  const auto sibling = [&](int step) {
    node* from = nodes_.value(handle);
    if (!from) return 0;
    const QTreeWidgetItem* holder = branch_holding(from);
    // Beyond either end child() gives null, which handle_of() turns into 0.
    return handle_of(holder->child(holder->indexOfChild(from) + step));
  };
  // For handle 0 this is the invisible root, so its first child is the first top item and its
  // parent is 0.
  const QTreeWidgetItem* from = branch(handle);
  switch (wanted) {
    case relative::root: return handle_of(topLevelItem(0));
    case relative::current: return handle_of(selectedItems().value(0));
    case relative::parent: return from ? handle_of(from->parent()) : 0;
    case relative::child: return from ? handle_of(from->child(0)) : 0;
    case relative::next: return sibling(1);
    case relative::previous: return sibling(-1);
  }
  return 0;
}

int treeview::handle_of(const QTreeWidgetItem* item) const {
  // The invisible root is not a node, so the parent of a top item comes out as 0.
  const auto* own = dynamic_cast<const node*>(item);
  return own ? own->handle : 0;
}

// Handle 0 clears the selection, while an unknown handle leaves it as it is.
void treeview::selectitem(int handle) {
  if (node* found = nodes_.value(handle)) {
    setCurrentItem(found, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(found);
  } else if (handle == 0) {
    selectionModel()->clear();
  }
  announce_selection();
}

void treeview::expanditem(int handle) {
  // Filling comes before opening, and the node is looked up only afterwards, since the handler may
  // have deleted it.
  populate(handle);
  node* found = nodes_.value(handle);
  // A handler that could not fill the item has marked it again, for another try.
  if (found && !found->item().children) found->setExpanded(true);
}

void treeview::expandall(int handle) {
  if (!nodes_.contains(handle)) return;
  expanditem(handle);
  // Each step searches the tree afresh, so children that were added while their parent was being
  // filled are visited too. If a handler deletes the child just visited, the walk along these
  // siblings ends.
  for (int child = finditem(relative::child, handle); child != 0; child = finditem(relative::next, child)) {
    expandall(child);
  }
}

// The mouse is handled here and not by Qt's view, which selects with either button, lets the selection
// follow a moving pointer, and holds on to items across calls that may delete them.
void treeview::mousePressEvent(QMouseEvent* event) {
  const int handle = handle_at(event->pos());
  // Forgets an earlier press, so that only a left press on an item can begin a drag.
  pressed_ = 0;
  if (event->button() == Qt::RightButton) return rightclicked(handle);
  if (event->button() != Qt::LeftButton) return;
  // The expand button opens or closes the item without selecting it or raising clicked().
  if (is_on_expand_button(event->pos())) return toggle(handle);
  pressed_ = handle;
  pressed_at_ = event->pos();
  // A click on empty space keeps the selection, but clicked() still runs with 0.
  if (handle != 0) selectitem(handle);
  clicked(handle);
}

void treeview::mouseDoubleClickEvent(QMouseEvent* event) {
  const int handle = handle_at(event->pos());
  // The first press has normally selected the item already. A quick second click on another one is
  // treated as a plain press.
  if (event->button() == Qt::LeftButton && handle != 0 && handle == finditem(relative::current)) {
    pressed_ = handle;
    pressed_at_ = event->pos();
    toggle(handle);
  } else {
    mousePressEvent(event);
  }
}

void treeview::mouseMoveEvent(QMouseEvent* event) {
  // Looked up by handle, as the item may have been deleted since the press.
  const node* held = nodes_.value(pressed_);
  if (!dragauto_ || !held || !(event->buttons() & Qt::LeftButton)) return;
  if (!is_drag_distance(event->pos() - pressed_at_)) return;
  begin_drag(this, viewport()->mapToParent(pressed_at_), drag_icon_.isNull() ? held->picture() : drag_icon_);
  // Resetting pressed_ makes begindrag() run once per press, however far the pointer moves on.
  begindrag(std::exchange(pressed_, 0));
}

void treeview::mouseReleaseEvent(QMouseEvent* /*event*/) { pressed_ = 0; }

void treeview::keyPressEvent(QKeyEvent* event) {
  // Focus alone makes the first item Qt's current one, and Down would skip it.
  if (event->key() == Qt::Key_Down && selectedItems().isEmpty()) return selectitem(finditem(relative::root));
  QTreeWidget::keyPressEvent(event);
  // Qt may have moved the selection while handling the key.
  announce_selection();
}

// Qt's default lets Ctrl take the selection away.
QItemSelectionModel::SelectionFlags treeview::selectionCommand(const QModelIndex& /*index*/,
                                                               const QEvent* /*event*/) const {
  return QItemSelectionModel::ClearAndSelect;
}

QTreeWidgetItem* treeview::branch(int handle) const {
  return handle == 0 ? invisibleRootItem() : nodes_.value(handle);
}

QTreeWidgetItem* treeview::branch_holding(const QTreeWidgetItem* item) const {
  return item->parent() ? item->parent() : invisibleRootItem();
}

int treeview::handle_at(QPoint viewport_position) const {
  // A point outside the viewport counts as no item.
  return viewport()->rect().contains(viewport_position) ? handle_of(itemAt(viewport_position)) : 0;
}

bool treeview::is_on_expand_button(QPoint viewport_position) const {
  const QModelIndex index = indexAt(viewport_position);
  if (!index.isValid() || !model()->hasChildren(index)) return false;
  // The button takes up one indentation to the left of the item. With an indentation of 16 and an
  // item starting at 32, x = 20 gives 12 and hits; x = 32 gives 0 and x = 15 gives 17, which both
  // miss.
  const int before_item = visualRect(index).left() - viewport_position.x();
  return before_item > 0 && before_item <= indentation();
}

void treeview::toggle(int handle) {
  node* found = nodes_.value(handle);
  if (found && found->isExpanded()) {
    found->setExpanded(false);
  } else {
    expanditem(handle);
  }
}

void treeview::populate(int handle) {
  node* found = nodes_.value(handle);
  if (!found || !found->item().children) return;
  treeviewitem item = found->item();
  // The mark goes off before the handler runs, so expanding the same item from within it does not
  // fill it twice. The handler can set the mark again to be asked once more.
  item.children = false;
  found->assign(item);
  itempopulate(handle);
}

// Walks the branch through its nodes, so it must run before they are deleted.
void treeview::forget(const QTreeWidgetItem* item) {
  nodes_.remove(handle_of(item));
  for (int place = 0; place < item->childCount(); ++place) forget(item->child(place));
}

// Raised after Qt has finished with the change, so that the handler is free to alter the tree.
void treeview::announce_selection() {
  const int selected = finditem(relative::current);
  // announced_ is updated before the handler starts, so a selection made inside it is compared
  // with the new state. Going from 3 to 5 raises selectionchanged(3, 5), and selecting 5 again
  // raises nothing.
  if (selected != announced_) selectionchanged(std::exchange(announced_, selected), selected);
}

}  // namespace ui
