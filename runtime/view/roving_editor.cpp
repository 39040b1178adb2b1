/*
 * Moves one pair of text editors, a single-line and a multi-line one, from field to field.
 * show_on() picks the editor for the item, loads the value if the place or the value is new, then
 * styles and places it. The row, name and value last loaded are kept to tell this. activate()
 * swaps the editors and carries the focus along, and the owner filters the events of the editor in
 * use.
 */
#include "runtime/view/roving_editor.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "runtime/data/formats.h"
#include "runtime/ui/look.h"
#include "runtime/view/band_painter.h"

namespace dw {
namespace {

using edit_kind = edit_style::kind;

constexpr int text_margin = 2;

// Each letter becomes an optional digit and blanks show as `_`: `dd/mm/yyyy` gives `00/00/0000;_`.
QString input_mask(QString format) {
  static const QRegularExpression letter("[A-Za-z]");
  return format.replace(letter, "0") + ";_";
}

// Unlike a maximum length, this counts characters as the databases do.
QValidator* width_validator(int width, QObject* parent) {
  // The dot takes a surrogate pair as one character, where a maximum length would count two. The
  // option lets it match line breaks too.
  const QRegularExpression fits(QString(".{0,%1}").arg(width),
                                QRegularExpression::DotMatchesEverythingOption);
  return new QRegularExpressionValidator(fits, parent);
}

}  // namespace

// The editors are members that also have a Qt parent, so this object must be destroyed before
// `parent`, which would otherwise delete them.
roving_editor::roving_editor(QWidget* parent, QWidget* owner) : owner_(owner), line_(parent), lines_(parent) {
  line_.setFrame(false);
  lines_.setFrameShape(QFrame::NoFrame);
  lines_.document()->setDocumentMargin(text_margin);
  for (QWidget* each : std::initializer_list<QWidget*>{&line_, &lines_}) {
    each->hide();
    // Leaves the editors out of the Tab order.
    each->setFocusPolicy(Qt::ClickFocus);
  }
}

bool roving_editor::serves(const object& item) {
  const edit_kind type = item.edit.type;
  if (item.type != object::kind::column) return false;
  return type == edit_kind::line || type == edit_kind::password || type == edit_kind::multiline ||
         type == edit_kind::mask || item.edit.allow_edit;
}

void roving_editor::show_on(const datastore& data, const object& item, int row, const QRect& rect) {
  const definition& layout = data.dataobject();
  const scalar value = data.getitem(row, item.content);
  activate(item.edit.type == edit_kind::multiline ? static_cast<QWidget*>(&lines_) : &line_);
  // Showing the same value at the same place again keeps what the user has typed so far.
  if (row != row_ || item.name != name_ || value != loaded_value_) {
    row_ = row;
    name_ = item.name;
    loaded_value_ = value;
    load(item, layout.columns[column_index(layout, item.content)].type);
  }
  // Follows the update of `row_`, for which it evaluates the background.
  dress(data, item);
  QRect inside = rect.adjusted(1, 1, -1, -1);
  if (item.edit.allow_edit) inside.setRight(dropdown_arrow_rect(rect).left());
  active_->setGeometry(inside);
}

void roving_editor::hide() {
  abandon();
  activate(nullptr);
}

QString roving_editor::text() const {
  if (!is_multiline()) return line_.text();
  // The plain text would turn no-break spaces into ordinary ones.
  return lines_.document()
      ->toRawText()
      .replace(QChar::ParagraphSeparator, u'\n')
      .replace(QChar::LineSeparator, u'\n');
}

void roving_editor::load(const object& item, column_type type) {
  const bool masked = item.edit.type == edit_kind::mask;
  const QString shown = format_value(loaded_value_, masked ? item.edit.text : QString());
  if (is_multiline()) {
    lines_.setPlainText(shown);
  } else {
    // The line edit does not own its validator, so each load removes the one before.
    delete line_.validator();
    // The mask comes before the text, which is fitted into it.
    line_.setInputMask(masked ? input_mask(item.edit.text) : QString());
    line_.setValidator(type.width > 0 ? width_validator(type.width, &line_) : nullptr);
    line_.setEchoMode(item.edit.type == edit_kind::password ? QLineEdit::Password : QLineEdit::Normal);
    line_.setText(shown);
    line_.home(false);
    if (line_.hasFocus() && !masked) line_.selectAll();
  }
  // Read back from the editor, as it can differ from `shown`: an empty value under the mask
  // `00/00/0000;_` reads as `//`.
  loaded_text_ = text();
}

void roving_editor::dress(const datastore& data, const object& item) {
  const QColor background = ui::color_of(data.evaluate(item.look.background, row_));
  QPalette palette = active_->palette();
  // A transparent background becomes the window colour, so that the field painted below does not
  // show through.
  palette.setColor(QPalette::Base, background.alpha() > 0 ? background : ui::color_of(colors::window));
  active_->setPalette(palette);
  active_->setFont(ui::font_of(item.look.font));
  line_.setAlignment(alignment_of(item) | Qt::AlignVCenter);
}

// The focus moves on before an editor hides, or Qt would hand it to the next control.
void roving_editor::activate(QWidget* wanted) {
  QWidget* before = std::exchange(active_, wanted);
  if (before == wanted) return;
  if (wanted) {
    wanted->installEventFilter(owner_);
    wanted->show();
  }
  const QWidget* focus = owner_->window()->focusWidget();
  // Focus is moved only if the old editor or the owner had it; another control keeps its own.
  if (focus && (focus == before || focus == owner_)) (wanted ? wanted : owner_)->setFocus();
  if (before) before->hide();
}

}  // namespace dw
