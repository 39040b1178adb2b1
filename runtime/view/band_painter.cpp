/*
 * Draws one occurrence of a band. paint_band fills the ground, asks arrange for the visible
 * objects and makes a short-lived object_painter for each one that the painter's clip does not
 * leave out. That object sets ground, font and pen, branches on the kind of object and, for a
 * column, on its edit style, and puts the border on last. The functions at the end hold geometry
 * that the control's mouse handling shares, so a click lands on what was drawn.
 */
#include "runtime/view/band_painter.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/shapes.h"
#include "runtime/view/text_block.h"

namespace dw {
namespace {

using edit_kind = edit_style::kind;

constexpr int arrow_width = 16;
constexpr int mark_size = 13;
constexpr int caption_gap = 5;
constexpr int smallest_type = 9;  // in pixels
constexpr QChar password_dot(0x25cf);

using ui::scaled;

// Keeps references to the item, the data and the state, which may be paint_band's default
// argument, so it must not outlive the call that made it.
class object_painter {
 public:
  object_painter(QPainter& painter, const datastore& data, const object& item, int row, const QRect& rect,
                 const band_state& state)
      : painter_(painter), data_(data), item_(item), row_(row), rect_(rect), state_(state) {}

  // The ground comes first because the pen may depend on it. Font and pen are set anew for each
  // object, so nothing carries over from the one painted before. The border follows the content,
  // which would otherwise cover it.
  void paint() {
    const QColor background = ui::color_of(data_.evaluate(item_.look.background, row_));
    painter_.fillRect(rect_, background);
    painter_.setFont(ui::font_of(item_.look.font));
    painter_.setPen(ink(background));
    switch (item_.type) {
      case object::kind::column: paint_column(); break;
      case object::kind::label:
      case object::kind::compute: paint_text(text(), text_area(item_, rect_)); break;
      case object::kind::button: paint_button(); break;
      case object::kind::picture: paint_picture(item_.content, rect_); break;
      // QRect::bottomRight lies one pixel inside the true corner, and adding (1, 1) makes up for
      // it. A rectangle at (0, 0), 100 wide and 0 high, has its bottomRight at (99, -1), so the
      // line runs level from (0, 0) to (100, 0).
      case object::kind::line: painter_.drawLine(rect_.topLeft(), rect_.bottomRight() + QPoint(1, 1)); break;
      case object::kind::rectangle: painter_.drawRect(rect_); break;
      case object::kind::groupbox: ui::paint_groupbox(painter_, rect_, item_.content); break;
    }
    paint_border();
  }

 private:
  QString text() const { return data_.display_text(item_, row_); }
  // Compares addresses, not names: the pointers in the state must lead into the same definition
  // that arrange takes its items from.
  bool focused() const { return state_.focused == &item_; }
  // A protected item in an enabled control is not usable, yet group() still counts it as active:
  // its text keeps its colour while its check box or button is drawn as disabled.
  bool usable() const { return state_.enabled && !data_.evaluate(item_.protect, row_); }
  QPalette::ColorGroup group() const { return state_.enabled ? QPalette::Active : QPalette::Disabled; }

  // A disabled control looks it, whatever colours its objects were given.
  QColor ink(const QColor& background) const {
    // The highlight shows through an object without a ground of its own, so its text takes the
    // matching colour. An object with a visible ground covers the highlight and keeps its own ink.
    if (state_.selected && background.alpha() == 0) return palette_.color(group(), QPalette::HighlightedText);
    if (!state_.enabled) return palette_.color(QPalette::Disabled, QPalette::WindowText);
    return ui::color_of(data_.evaluate(item_.look.color, row_));
  }

  void paint_picture(const QString& name, const QRect& area) {
    ui::paint_picture(painter_, area, name, state_.enabled ? QIcon::Normal : QIcon::Disabled);
  }

  void paint_column() {
    const QRect area = text_area(item_, rect_);
    switch (item_.edit.type) {
      case edit_kind::checkbox: return paint_checkbox();
      case edit_kind::radio: return paint_radio_buttons();
      case edit_kind::dropdown: return paint_dropdown();
      case edit_kind::picture: return paint_picture(text(), rect_.adjusted(2, 2, -2, -2));
      // Only the length of the display text is used, one dot for each QChar.
      case edit_kind::password: return paint_text(QString(text().size(), password_dot), area);
      default: return paint_text(text(), area);
    }
  }

  void paint_text(const QString& shown, const QRect& area) {
    // Clip and font change for this text alone, hence the save and restore. The clip is
    // intersected, because replacing it would lift the one paint_band was called with and let a
    // half-scrolled row draw over the header.
    if (item_.look.wraps) {
      painter_.save();
      painter_.setClipRect(area, Qt::IntersectClip);
      if (item_.look.middle) shrink_to_fit(shown, area);
      const text_block block(shown, painter_.font(), area.width(), alignment_of(item_));
      // A block 30 high in an area of 50 starts 10 down. One that is higher than the area starts
      // at the top, so its first lines are the ones that stay visible.
      const int above = item_.look.middle ? std::max(0, area.height() - block.height()) / 2 : 0;
      block.draw(painter_, area.topLeft() + QPoint(0, above));
      return painter_.restore();
    }
    // The pair goes first, so that a Windows line end becomes one blank and leaves no carriage
    // return behind.
    QString one_line = QString(shown).replace("\r\n", " ").replace(u'\n', u' ').replace(u'\t', u' ');
    // A label is never shortened and may run past its area, as the text is drawn without clipping.
    // Other texts get an ellipsis once they are more than one pixel too wide.
    if (item_.type != object::kind::label) {
      one_line = painter_.fontMetrics().elidedText(one_line, Qt::ElideRight, area.width() + 1);
    }
    painter_.drawText(area.translated(0, line_drop(area.height(), painter_.font())),
                      alignment_of(item_) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, one_line);
  }

  // A text in a box of fixed height is set smaller rather than clipped.
  void shrink_to_fit(const QString& shown, const QRect& area) {
    // Goes down pixel by pixel, breaking the text anew at each size, until it fits or the smallest
    // size is reached; what is still too high then is clipped by the caller. The caller's restore
    // brings the old font back.
    QFont font = painter_.font();
    while (font.pixelSize() > scaled(smallest_type) &&
           text_block(shown, font, area.width()).height() > area.height()) {
      font.setPixelSize(font.pixelSize() - 1);
    }
    painter_.setFont(font);
  }

  void paint_dropdown() {
    QRect area = text_area(item_, rect_);
    const bool boxed = item_.look.border.fixed != border::none;
    // Without a fixed border the arrow shows only in the current row, which keeps a list of many
    // rows quiet. The text gives up the arrow's room only where an arrow is drawn.
    if (item_.tab_sequence > 0 && (boxed || state_.current)) {
      auto arrow = option<QStyleOption>(dropdown_arrow_rect(rect_).adjusted(2, 2, -2, -2));
      area.setRight(arrow.rect.left() - 2);
      style_.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter_);
    }
    paint_text(text(), area);
    // A field with a lowered border already shows the focus in the colour that paint_border gives
    // it.
    if (focused() && !boxed) paint_focus(rect_);
  }

  void paint_checkbox() {
    const auto& codes = item_.edit.codes;
    // The place in the code table decides the state: first is on, second is off, third is
    // undetermined. A value that is not in the table yields the table's size, so with two codes it
    // gives 2, and the test of the size keeps that from passing for the third state.
    const auto index =
        std::ranges::find(codes, data_.getitem(row_, item_.content), &code::data) - codes.begin();
    const bool third = index == 2 && codes.size() > 2;
    const Qt::Alignment side = item_.edit.text_on_left     ? Qt::AlignRight
                               : item_.edit.text.isEmpty() ? alignment_of(item_)
                                                           : Qt::AlignLeft;
    paint_choice(QStyle::PE_IndicatorCheckBox, rect_, side, item_.edit.text,
                 index == 0 ? QStyle::State_On : (third ? QStyle::State_NoChange : QStyle::State_Off),
                 focused());
  }

  void paint_radio_buttons() {
    const auto& codes = item_.edit.codes;
    const auto chosen =
        std::ranges::find(codes, data_.getitem(row_, item_.content), &code::data) - codes.begin();
    // When no code matches, no button is on and the focus outline goes to the first.
    const auto with_focus = chosen < std::ssize(codes) ? chosen : 0;
    for (int index = 0; index < std::ssize(codes); ++index) {
      paint_choice(QStyle::PE_IndicatorRadioButton, radio_button_rect(item_, rect_, index), Qt::AlignLeft,
                   codes[index].display, index == chosen ? QStyle::State_On : QStyle::State_Off,
                   focused() && index == with_focus);
    }
  }

  void paint_choice(QStyle::PrimitiveElement mark, const QRect& area, Qt::Alignment side,
                    const QString& caption, QStyle::State value, bool with_focus) {
    // The mark grows with the font but never falls below its scaled standard size.
    const int size = std::max(scaled(mark_size), painter_.font().pixelSize());
    auto drawn = option<QStyleOptionButton>(
        QStyle::alignedRect(Qt::LeftToRight, side | Qt::AlignVCenter, {size, size}, area));
    drawn.state |= value;
    const int taken = size + scaled(caption_gap);
    // The caption takes what the mark leaves over. A centred mark occurs only for a check box
    // without a caption, so two cases are enough here.
    const QRect rest =
        side == Qt::AlignRight ? area.adjusted(0, 0, -taken, 0) : area.adjusted(taken, 0, 0, 0);
    painter_.save();
    if (!usable()) painter_.setPen(palette_.color(QPalette::Disabled, QPalette::WindowText));
    painter_.drawText(rest, side | Qt::AlignVCenter | Qt::TextDontClip, caption);
    style_.drawPrimitive(mark, &drawn, &painter_);
    painter_.restore();
    if (with_focus) paint_focus(drawn.rect.adjusted(-2, -2, 2, 2));
  }

  void paint_button() {
    auto drawn = option<QStyleOptionButton>(rect_);
    drawn.text = item_.content;
    drawn.fontMetrics = painter_.fontMetrics();
    drawn.state |= state_.pressed == &item_ ? QStyle::State_Sunken : QStyle::State_Raised;
    // Many styles draw a focus frame only when the second flag is set as well.
    if (focused()) drawn.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    style_.drawControl(QStyle::CE_PushButton, &drawn, &painter_);
  }

  void paint_border() {
    const int kind = data_.evaluate(item_.look.border, row_);
    if (kind == border::raised) qDrawShadePanel(&painter_, rect_, palette_);
    if (kind == border::lowered)
      ui::paint_outline(painter_, rect_, (focused() ? palette_.highlight() : palette_.mid()).color());
  }

  void paint_focus(const QRect& around) { ui::paint_outline(painter_, around, palette_.highlight().color()); }

  template <class Option>
  Option option(const QRect& area) const {
    Option made;
    made.rect = area;
    made.palette = palette_;
    // Styles may read either the palette's group or the state flags, so both have to say the same.
    made.palette.setCurrentColorGroup(usable() ? QPalette::Active : QPalette::Disabled);
    made.state = usable() ? QStyle::State_Enabled : QStyle::State_None;
    return made;
  }

  QPainter& painter_;
  const datastore& data_;
  const object& item_;
  int row_;
  QRect rect_;
  const band_state& state_;
  const QStyle& style_ = *QApplication::style();
  const QPalette palette_ = QApplication::palette();
};

}  // namespace

void paint_band(QPainter& painter, const datastore& data, const band& source, int row, const QRect& area,
                const band_state& state) {
  const auto group = state.enabled ? QPalette::Active : QPalette::Disabled;
  painter.fillRect(area, state.selected ? QApplication::palette().brush(group, QPalette::Highlight)
                                        : ui::color_of(data.evaluate(source.color, row)));
  for (const auto& [item, rect] : arrange(data, source, row, area.width()).objects) {
    const QRect place = rect.translated(area.topLeft());
    // Skipping here also saves evaluating the object's expressions.
    if (!is_clipped_away(painter, place.top(), place.height()))
      object_painter(painter, data, *item, row, place, state).paint();
  }
}

Qt::Alignment alignment_of(const object& item) {
  if (item.look.align == alignment::center) return Qt::AlignHCenter;
  return item.look.align == alignment::right ? Qt::AlignRight : Qt::AlignLeft;
}

QRect dropdown_arrow_rect(const QRect& field) {
  // The rectangle is moved in from the left only: a field 100 wide with an arrow of 16 gives the
  // pixels 84 to 99.
  return field.adjusted(field.width() - scaled(arrow_width), 0, 0, 0);
}

QRect radio_button_rect(const object& item, const QRect& field, int index) {
  // Both edges are computed from the whole height, so rounding leaves no gap between buttons: 50
  // pixels for three codes give the tops 0, 16 and 33 and the heights 16, 17 and 17. At least one
  // is assumed, to avoid dividing by zero.
  const int count = std::max(1, static_cast<int>(item.edit.codes.size()));
  const int top = field.height() * index / count;
  return {field.x(), field.y() + top, field.width(), field.height() * (index + 1) / count - top};
}

}  // namespace dw
