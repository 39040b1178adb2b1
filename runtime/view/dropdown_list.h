#pragma once

#include <QElapsedTimer>

#include <functional>

#include "runtime/view/control.h"

namespace dw {

// The open list of a drop-down column: a DataWindow control in a popup, which deletes itself on closing.
class dropdown_list : public control {
  Q_OBJECT

 public:
  using chosen_handler = std::function<void(const scalar&)>;

  // `field` is on the screen. `typed` begins a search. `chosen` runs after the list has closed.
  static void open(control& owner, const object& item, const QRect& field, const QString& typed,
                   chosen_handler chosen);

 private:
  dropdown_list(control& owner, const object& item, chosen_handler chosen);

  void rowfocuschanged(int currentrow) override;
  void doubleclicked(const hit& at) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

  void show_below(const QRect& field, int width_percent);
  void search(const QString& letters);

  QString display_column_;
  QString data_column_;
  chosen_handler chosen_;
  QString searched_;
  QElapsedTimer since_key_;
};

}  // namespace dw
