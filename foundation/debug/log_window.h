#pragma once

#include <QPlainTextEdit>

// A plain window of time-stamped lines. It keeps the latest ones, also while it is closed.
class log_window : public QPlainTextEdit {
 public:
  explicit log_window(const QString& title);

  void add(const QString& text);
};
