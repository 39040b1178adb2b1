#include "runtime/ui/listview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>

#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace ui {
namespace {

// In pixels at scale 1 and in the standard font.
constexpr int small_picture = 16;
constexpr int large_picture = 32;
constexpr int row_height = 21;
constexpr int label_padding = 20;
constexpr int widest_row = 320;
constexpr int tile_width = 96;
constexpr int tile_padding = 5;
constexpr int tile_lines = 3;

// A list in a larger font has larger pictures and rows to go with it.
int sized_for(const QFont& font, int pixels) {
  return scaled(pixels) * font.pixelSize() / font_of({}).pixelSize();
}

}  // namespace

// Gives all items of a style one size, and paints the report's columns. With that one Qt view serves all
// four styles, so that focus, tab order and selection need no handing over.
class listview::cell_painter : public QStyledItemDelegate {
 public:
  explicit cell_painter(listview* list) : QStyledItemDelegate(list), list_(*list) {}

  QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override {
    return list_.cell_size();
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    cell.showDecorationSelected = true;
    if (cell.state & QStyle::State_Selected) cell.state &= ~QStyle::State_HasFocus;
    switch (list_.view_) {
      case viewstyle::largeicon: return paint_tile(painter, cell, index);
      case viewstyle::report: return paint_columns(painter, cell, index);
      default: return QStyledItemDelegate::paint(painter, cell, index);
    }
  }

 private:
  void paint_tile(QPainter* painter, QStyleOptionViewItem tile, const QModelIndex& index) const {
    list_.style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &tile, painter, &list_);
    tile.rect.adjust(0, scaled(tile_padding), 0, 0);
    tile.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    QStyledItemDelegate::paint(painter, tile, index);
  }

  void paint_columns(QPainter* painter, QStyleOptionViewItem cell, const QModelIndex& index) const {
    const QHeaderView& header = *list_.header_;
    for (int column = 0; column < header.count(); ++column) {
      cell.rect.setLeft(header.sectionViewportPosition(column));
      cell.rect.setWidth(header.sectionSize(column));
      QStyledItemDelegate::paint(painter, cell, index.siblingAtColumn(column));
      cell.state &= ~QStyle::State_HasFocus;
    }
  }

  const listview& list_;
};

listview::listview(QWidget* parent, const box& place)
    : QListView(parent),
      items_(new QStandardItemModel(0, 1, this)),
      header_(new QHeaderView(Qt::Horizontal, this)) {
  setModel(items_);
  setItemDelegate(new cell_painter(this));
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  header_->setModel(items_);
  header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header_->setStretchLastSection(true);
  connect(header_, &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, header_, &QHeaderView::setOffset);
  ui::place(this, place);
  setview(view_);
}

void listview::setview(viewstyle view) {
  view_ = view;
  const bool large = view == viewstyle::largeicon;
  const int picture = sized_for(font(), large ? large_picture : small_picture);
  setViewMode(large ? IconMode : ListMode);
  setMovement(Static);
  setResizeMode(Adjust);
  setSelectionRectVisible(false);
  setFlow(large || view == viewstyle::smallicon ? LeftToRight : TopToBottom);
  setWrapping(view != viewstyle::report);
  setWordWrap(large);
  setSpacing(view == viewstyle::report ? 0 : scaled(large ? tile_padding : 1));
  setIconSize({picture, picture});
  header_->setVisible(view == viewstyle::report);
  doItemsLayout();
  scrollTo(currentIndex());
}

void listview::setpictures(QList<QIcon> pictures) { pictures_ = std::move(pictures); }

void listview::addcolumn(const QString& heading, int width) {
  header_->setStretchLastSection(false);
  items_->setHorizontalHeaderItem(columns_, new QStandardItem(heading));
  header_->resizeSection(columns_++, pixels_x(width));
  header_->setStretchLastSection(true);
}

int listview::additem(const QString& text, int pictureindex) {
  const QStringList parts = text.split(u'\t');
  QList<QStandardItem*> cells;
  for (int column = 0; column < items_->columnCount(); ++column) {
    cells.append(new QStandardItem(parts.value(column)));
  }
  cells.first()->setIcon(pictures_.value(pictureindex - 1));
  widest_label_ = std::max(widest_label_, fontMetrics().horizontalAdvance(parts.first()));
  items_->appendRow(cells);
  return totalitems();
}

void listview::deleteitems() {
  selectionModel()->clear();
  items_->setRowCount(0);
  widest_label_ = 0;
}

int listview::totalitems() const { return items_->rowCount(); }

QString listview::label(int index, int column) const {
  return items_->index(index - 1, column - 1).data().toString();
}

void listview::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) doubleclicked(indexAt(event->pos()).row() + 1);
}

void listview::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && currentIndex().isValid()) {
    if (!event->isAutoRepeat()) doubleclicked(currentIndex().row() + 1);
  } else {
    QListView::keyPressEvent(event);
  }
}

void listview::updateGeometries() {
  const int heading = view_ == viewstyle::report ? header_->sizeHint().height() : 0;
  if (viewportMargins().top() != heading) setViewportMargins(0, heading, 0, 0);
  const QRect below = viewport()->geometry();
  header_->setGeometry(below.left(), below.top() - heading, below.width(), heading);
  QListView::updateGeometries();
}

QSize listview::cell_size() const {
  const auto sized = [this](int pixels) { return sized_for(font(), pixels); };
  switch (view_) {
    case viewstyle::largeicon:
      return {sized(tile_width),
              sized(large_picture + 2 * tile_padding) + tile_lines * fontMetrics().height()};
    case viewstyle::report: return {header_->length(), sized(row_height)};
    default:
      return {std::min(widest_label_ + sized(small_picture + label_padding), sized(widest_row)),
              sized(row_height)};
  }
}

}  // namespace ui
