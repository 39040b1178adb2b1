#include "foundation/controls/standard_controls.h"

#include <QKeyEvent>
#include <QPainter>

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

u_sle::u_sle(QWidget* parent, const box& place, EchoMode echo) : QLineEdit(parent) {
  setEchoMode(echo);
  ui::place(this, place);
}

u_cbx::u_cbx(QWidget* parent, const box& place, const QString& text, bool text_on_left)
    : QCheckBox(text, parent) {
  if (text_on_left) {
    setLayoutDirection(Qt::RightToLeft);
    // Or a closing colon would be set in front of the text.
    constexpr QChar left_to_right_mark(0x200e);
    if (text.endsWith(u':')) setText(text + left_to_right_mark);
  }
  ui::place(this, place);
}

u_gb::u_gb(QWidget* parent, const box& place, const QString& title) : QWidget(parent), title_(title) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  ui::place(this, place);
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
