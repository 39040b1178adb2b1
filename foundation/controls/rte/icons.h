#pragma once

#include <QIcon>

#include "runtime/ui/rich_text/document.h"

// The pictures of the rich-text editor's bars.
namespace rte {

QSize icon_size();

QIcon letter_icon(QChar letter, const rich_text::character_style& style);
QIcon text_color_icon(const QColor& color);
QIcon swatch_icon(const QColor& color);
QIcon alignment_icon(rich_text::alignment align);
QIcon tab_icon(rich_text::tab_kind kind);
QIcon clear_tabs_icon();

// The mark of a tab stop, `size` high and standing on `foot`, in the painter's pen.
void paint_tab_stop(QPainter& painter, QPointF foot, double size, rich_text::tab_kind kind);

}  // namespace rte
