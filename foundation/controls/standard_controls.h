#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "runtime/core/geometry.h"

// Qt's plain controls, placed in layout units.

// Its text is always plain, with "&" and "<" literal.
class u_st : public QLabel {
 public:
  u_st(QWidget* parent, const box& place, const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);
};

// Enter presses it while it has the focus.
class u_cb : public QPushButton {
 public:
  static constexpr int standard_width = 352;
  static constexpr int standard_height = 92;

  u_cb(QWidget* parent, const box& place, const QString& text, std::function<void()> on_click);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Letters typed may be turned to one case. A field so set takes no more than `longest` characters, and one
// that does not scroll no more text once its visible width is full.
class u_sle : public QLineEdit {
 public:
  enum class letter_case { any, lower };

  u_sle(QWidget* parent, const box& place, EchoMode echo = Normal);

  // Characters are counted as the database counts them, not as Qt's maximum length does, which splits a
  // letter beyond the Basic Multilingual Plane in two.
  void set_input(letter_case letters, bool scrolls, int longest);

 private:
  class input_rule;

  int visible_width() const;
  int shown_width(const QString& text) const;
};

class u_cbx : public QCheckBox {
 public:
  u_cbx(QWidget* parent, const box& place, const QString& text, bool text_on_left = false);
};

// A frame behind its siblings. It holds no controls itself.
class u_gb : public QWidget {
 public:
  u_gb(QWidget* parent, const box& place, const QString& title = {});

  const QString& title() const { return title_; }
  void settitle(const QString& title);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
};

class u_p : public QWidget {
 public:
  u_p(QWidget* parent, const box& place, QString picture = {});

  void setpicture(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString picture_;
};
