/*
 * Adjusts a proxied Qt style: message boxes and tab close buttons get our pictures, and several
 * fixed measures go through scaled(). Each override answers the few cases it cares about and
 * passes the others to QProxyStyle, so the base style stays in charge of the rest.
 */
#include "runtime/ui/style.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/shapes.h"

namespace ui {

// Only the four message box icons are replaced.
QIcon style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  switch (icon) {
    case SP_MessageBoxInformation: return picture("Information!");
    case SP_MessageBoxWarning: return picture("Exclamation!");
    case SP_MessageBoxCritical: return picture("StopSign!");
    case SP_MessageBoxQuestion: return picture("Help!");
    default: return QProxyStyle::standardIcon(icon, option, widget);
  }
}

int style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  constexpr int message_icon_size = 32;
  constexpr int mark_size = 13;
  constexpr int small_icon_size = 15;
  switch (metric) {
    case PM_MessageBoxIconSize: return scaled(message_icon_size);
    // This margin is the base style's own value scaled, whereas the other scaled measures start
    // from constants here.
    case PM_ButtonMargin: return scaled(QProxyStyle::pixelMetric(metric, option, widget));
    // Check boxes and radio buttons share one size, in width and height, so their marks stay
    // square and equal.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return scaled(mark_size);
    case PM_SmallIconSize:
    case PM_TabCloseIndicatorWidth:
    case PM_TabCloseIndicatorHeight: return scaled(small_icon_size);
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

// The buttons that size themselves, as in message boxes, keep room around their text at any scale.
QSize style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const {
  constexpr int least_button_width = 80;
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  // The cast gives null for an option of another type, so it has to be tested before the text is
  // read.
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // The least width applies to push buttons with text; one that shows only an icon keeps the size
  // the base style worked out. A wider result is left alone, as the larger of the two widths wins.
  if (type == CT_PushButton && button && !button->text.isEmpty())
    result.setWidth(std::max(result.width(), scaled(least_button_width)));
  return result;
}

int style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* result) const {
  // Zero tells dialog button boxes to show their standard buttons without icons.
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  return QProxyStyle::styleHint(hint, option, widget, result);
}

void style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
  if (element != PE_IndicatorTabClose) return QProxyStyle::drawPrimitive(element, option, painter, widget);
  // The hover outline is painted first, so that the picture lies on top of it.
  if (option->state & State_MouseOver) paint_outline(*painter, option->rect, option->palette.mid().color());
  paint_picture(*painter, option->rect, "CloseTab!");
}

}  // namespace ui
