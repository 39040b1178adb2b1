#pragma once

#include <QWidget>

#include <optional>

#include "runtime/ui/rich_text/document.h"

namespace rte {

class text_area;

// Shows the indents and tab stops of the paragraph at the cursor, and sets those of the selection:
// markers are dragged, a click on the scale sets a tab stop, and a stop dragged off the ruler goes.
// It stands directly above the text area and is as wide.
class ruler : public QWidget {
  Q_OBJECT

 public:
  ruler(QWidget* parent, text_area& text);

  void set_tab_kind(rich_text::tab_kind kind) { tab_kind_ = kind; }
  int x_of(int twips) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class marker { first_line, left_indent, right_indent, tab };

  struct drag {
    marker held;
    int position;
    rich_text::tab_kind kind = {};
    std::optional<int> lifted_stop;  // where a tab stop that is being moved stood
    bool off_ruler = false;
  };

  int text_width() const;
  int position_at(int x) const;
  drag drag_from(QPoint point) const;
  void apply(const drag& move, rich_text::paragraph_style& style) const;
  void paint_scale(QPainter& painter, const QRect& band) const;
  void paint_indent(QPainter& painter, int position, bool from_top) const;

  text_area& text_;
  rich_text::tab_kind tab_kind_ = {};
  std::optional<drag> drag_;
};

}  // namespace rte
