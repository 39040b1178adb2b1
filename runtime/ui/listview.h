#pragma once

#include <QListView>

#include "runtime/core/geometry.h"

class QHeaderView;
class QStandardItemModel;

namespace ui {

// A list of labelled pictures, shown in one of four styles. Items count from 1, and 0 stands for none.
class listview : public QListView {
  Q_OBJECT

 public:
  enum class viewstyle { largeicon, smallicon, list, report };

  listview(QWidget* parent, const box& place);

  // Keeps the items and the selection. A new list shows the style `list`.
  void setview(viewstyle view);
  viewstyle view() const { return view_; }

  // Pictures and columns come before the items that use them. The width is in layout units.
  void setpictures(QList<QIcon> pictures);
  void addcolumn(const QString& heading, int width);

  // The text up to the first tab is the label; each further part fills the next column of the report.
  // Pictures count from 1, and any other number shows none. Gives the item's index.
  int additem(const QString& text, int pictureindex);
  void deleteitems();
  int totalitems() const;
  // Empty for an item that does not exist.
  QString label(int index, int column = 1) const;

  // A double click, with 0 on empty space, or Enter on the current item.
  virtual void doubleclicked(int /*index*/) {}

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void updateGeometries() override;

 private:
  class cell_painter;

  QSize cell_size() const;

  QStandardItemModel* items_;
  QHeaderView* header_;
  QList<QIcon> pictures_;
  viewstyle view_ = viewstyle::list;
  int columns_ = 0;
  int widest_label_ = 0;
};

}  // namespace ui
