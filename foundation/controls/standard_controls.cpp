/*
 * Adapts Qt's plain widgets, each of which is placed by its constructor from a box in layout
 * units. Most of the logic limits what can be typed into a line edit: Qt asks a validator at each
 * edit, and that measures the new text through the field itself. The frame and the picture widget
 * keep just a string, which their paint handlers read, so their setters store it and request a
 * repaint.
 */
#include "foundation/controls/standard_controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "runtime/core/scalar.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/shapes.h"
#include "runtime/ui/units.h"

u_st::u_st(QWidget* parent, const box& place, const QString& text, Qt::Alignment alignment)
    : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(alignment | Qt::AlignVCenter);
  ui::place(this, place);
}

u_cb::u_cb(QWidget* parent, const box& place, const QString& text, std::function<void()> on_click)
    : QPushButton(text, parent) {
  ui::place(this, place);
  connect(this, &QPushButton::clicked, this, std::move(on_click));
}

void u_cb::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return click();
  QPushButton::keyPressEvent(event);
}

namespace {

// Qt's line edit keeps this much space inside its contents on either side of the text.
constexpr int line_edit_margin = 2;
constexpr int cursor_width = 1;

}  // namespace

// Refuses a text only if it is over a limit and also larger than the last accepted one. With
// longest 5 and "abcde" accepted, "abcdef" is refused, while overtyping a letter passes.
class u_sle::input_rule : public QValidator {
 public:
  input_rule(u_sle& field, letter_case letters, bool scrolls, int longest)
      : QValidator(&field), field_(field), letters_(letters), scrolls_(scrolls), longest_(longest) {}

  State validate(QString& text, int&) const override {
    // Qt puts the altered text into the field. The case is changed before measuring, because the
    // two cases differ in width.
    if (letters_ == letter_case::lower) text = text.toLower();
    // A text that is too much already, set some other way, may still be shortened.
    if (!takes(text) && grows(text)) return Invalid;
    accepted_ = text;
    return Acceptable;
  }

 private:
  bool takes(const QString& text) const {
    // Both limits are inclusive. The width counts only in a field that does not scroll.
    return character_count(text) <= longest_ &&
           (scrolls_ || field_.shown_width(text) <= field_.visible_width());
  }

  bool grows(const QString& text) const {
    return character_count(text) > character_count(accepted_) ||
           (!scrolls_ && field_.shown_width(text) > field_.shown_width(accepted_));
  }

  // The field is also the QObject parent, which deletes the rule along with itself.
  u_sle& field_;
  letter_case letters_;
  bool scrolls_;
  int longest_;
  // Mutable because QValidator declares validate() const, yet the rule has to remember what it let
  // through.
  mutable QString accepted_;
};

u_sle::u_sle(QWidget* parent, const box& place, EchoMode echo) : QLineEdit(parent) {
  setEchoMode(echo);
  ui::place(this, place);
}

void u_sle::set_input(letter_case letters, bool scrolls, int longest) {
  setValidator(new input_rule(*this, letters, scrolls, longest));
}

int u_sle::visible_width() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  // Contents 100 pixels wide without text margins leave 96 for the text and the cursor.
  return contents.marginsRemoved(textMargins()).width() - 2 * line_edit_margin;
}

// As the line edit measures it to decide whether to scroll.
int u_sle::shown_width(const QString& text) const {
  QString shown = text;
  // Nothing is displayed, so the width never limits such a field; the character count still does.
  if (echoMode() == NoEcho) return 0;
  if (echoMode() == Password) {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Each UTF-16 unit becomes one password character, so the width is that of the mask, not of
    // the typed text.
    shown.fill(QChar(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, this)));
  }
  // The cursor needs room after the last letter: in 96 visible pixels a text of 95 fits and one of
  // 96 does not.
  return qRound(QFontMetricsF(font()).horizontalAdvance(shown)) + cursor_width;
}

u_cbx::u_cbx(QWidget* parent, const box& place, const QString& text, bool text_on_left)
    : QCheckBox(text, parent) {
  if (text_on_left) {
    // Reversing the direction is what moves the check box to the right of its text.
    setLayoutDirection(Qt::RightToLeft);
    // Or a closing colon would be set in front of the text.
    constexpr QChar left_to_right_mark(0x200e);
    if (text.endsWith(u':')) setText(text + left_to_right_mark);
  }
  ui::place(this, place);
}

u_gb::u_gb(QWidget* parent, const box& place, const QString& title) : QWidget(parent), title_(title) {
  // Clicks inside the frame go through to what lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  ui::place(this, place);
  // Puts the frame under the siblings that exist already; later ones are stacked above it anyway.
  lower();
}

void u_gb::settitle(const QString& title) {
  title_ = title;
  update();
}

void u_gb::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ui::paint_groupbox(painter, rect(), title_);
}

u_p::u_p(QWidget* parent, const box& place, QString picture) : QWidget(parent), picture_(std::move(picture)) {
  ui::place(this, place);
}

void u_p::setpicture(const QString& name) {
  picture_ = name;
  update();
}

void u_p::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ui::paint_picture(painter, rect(), picture_);
}
