#pragma once

#include <QProgressBar>

#include <optional>

#include "runtime/core/geometry.h"
#include "runtime/core/typeface.h"

// A bar that fills from left to right, stays where it is set, and has a message written over it.
class u_progressbar : public QProgressBar {
  Q_OBJECT

 public:
  u_progressbar(QWidget* parent, const box& place);

  // A position outside the range counts as the nearer end.
  void of_setposition(int position);
  void of_setmessagetext(const QString& message);
  // Empties the bar and shows the first message that it was given.
  void of_reset();

  void of_settextcolor(int color);
  void of_setfontbold(bool bold);
  void of_setfontsize(int points);

  QString text() const override { return message_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString message_;
  std::optional<QString> first_message_;
  typeface type_;
};
