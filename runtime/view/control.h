#pragma once

#include <QAbstractScrollArea>

#include "runtime/ui/constructed.h"
#include "runtime/view/band_layout.h"
#include "runtime/view/roving_editor.h"

namespace dw {

// What lies under a point of the control.
struct hit {
  QPoint position;  // in the viewport
  int row = 0;      // 0 outside the detail band
  QString name;     // of the object; empty beside the objects
};

// The DataWindow control: a datastore that is shown and edited. Only the rows in view are painted.
//
// An edit runs: type conversion, `itemchanged` with the old value still in the row, then the new value
// is stored. A refusal or a bad type raises `itemerror`, and the old value shows again. Check boxes,
// radio buttons and drop-downs fire at once; typed text at a move to another item, or at `accepttext`.
//
// A list has a border and a vertical scroll bar, a form has neither; Qt's setters change that.
class control : public QAbstractScrollArea, public datastore, public ui::constructed {
  Q_OBJECT

 public:
  control(QWidget* parent, const box& place, const definition& layout,
          sql::transaction* transaction = nullptr);
  ~control() override;

  using datastore::find;

  int accepttext();
  int setcolumn(const QString& name);
  QString getcolumnname() const;
  QWidget* editor();  // null while no text is being edited

  int scrolltorow(int row);
  int firstrowonpage();
  int lastrowonpage();
  void setrowfocusindicator(bool shown = true);  // an arrow in a margin to the left of the rows

  // In the viewport; empty for what is not shown. `row` is 0 for an object of the header or footer.
  QRect row_rect(int row);
  QRect object_rect(int row, const QString& name);
  hit hit_test(QPoint position);

  // `clicked` comes before the row changes, and `refuse` ends the click there. Enter in a list that has
  // nothing to edit counts as a double click on the current row.
  virtual int clicked(const hit& /*at*/) { return allow; }
  virtual void doubleclicked(const hit& /*at*/) {}
  virtual void buttonclicked(int /*row*/, const QString& /*name*/) {}
  virtual void rbuttondown(const hit& /*at*/) {}
  virtual void rbuttonup(const hit& /*at*/) {}
  virtual int itemchanged(int /*row*/, const QString& /*column*/, const scalar& /*data*/) { return allow; }
  // `allow` shows the column's message; `refuse` is silent.
  virtual int itemerror(int /*row*/, const QString& /*column*/, const QString& /*text*/) { return allow; }

 protected:
  void changed(change what) override;
  bool may_leave_row() override { return accepttext() == success; }

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Showing: control.cpp
  void catch_up();
  void lay_out();
  void reveal_current_row();
  void reveal(const QRect& area);
  int gutter() const;
  int band_width() const;
  QRect body_rect() const;
  QRect rect_of(const strip& part) const;
  std::vector<strip> strips_in_view();
  void paint_strip(QPainter& painter, const strip& part);

  // Editing: control_editing.cpp
  bool takes_focus(const object& item, int row) const;
  std::vector<const object*> tab_stops(int row) const;
  const object* focused_object() const;
  void place_editor();
  int enter_value(int row, const QString& column, const std::optional<scalar>& value, const QString& typed);
  void choose(const object& item, const scalar& value);
  void step_choice(const object& item, int step);
  void open_list(const object& item, const QString& typed = {});

  // Keys and mouse: control_input.cpp
  bool intercept_key(QKeyEvent* key);
  bool handle_key(const QKeyEvent& key);
  bool handle_item_key(const QKeyEvent& key);
  bool handle_row_key(const QKeyEvent& key);
  bool move_in_tab_order(bool forward);
  const object* button_for(const QKeyEvent& key) const;
  void press_item(const hit& at);
  void press_button(int row, const QString& name);

  roving_editor editor_;
  std::vector<strip> body_;
  QString focused_name_;
  hit pressed_;
  bool indicator_ = false;
  bool behind_ = false;
  bool layout_stale_ = true;
  bool reveal_pending_ = false;
  bool entering_ = false;
};

}  // namespace dw
