#pragma once

#include <QToolBar>

namespace rte {

class ruler;
class text_area;

// Chooses the kind of tab stop that a click on the ruler sets, and clears the stops.
class tab_bar : public QToolBar {
 public:
  tab_bar(QWidget* parent, text_area& text, ruler& stops);
};

}  // namespace rte
