#pragma once

#include <QIcon>

namespace ui {

// All the numbered icons in their grid.
QIcon whole_icon_strip();

}  // namespace ui
