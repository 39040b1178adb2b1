#pragma once

#include <QLabel>
#include <QStatusBar>

#include <functional>

// A frame's status bar: the micro-help, and named items at its right that report the user's clicks.
class n_cst_winsrv_statusbar : public QStatusBar {
 public:
  enum class content { text, picture };

  using QStatusBar::QStatusBar;

  void of_register(const QString& name, content kind, const QString& tip);

  // `value` is the item's text, or the name of its picture.
  void of_modify(const QString& name, const QString& value);
  QString of_getvalue(const QString& name) const;
  QLabel* item(const QString& name) const { return findChild<QLabel*>(name); }

  std::function<void(const QString& name)> clicked;
  std::function<void(const QString& name)> rbuttonup;

 private:
  struct entry {
    content kind;
    QString value;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;

  QHash<QString, entry> entries_;
};
