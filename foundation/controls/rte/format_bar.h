#pragma once

#include <QToolBar>

class QComboBox;

namespace rte {

class format_actions;
class text_area;

// The rich-text editor's toolbar: font, size, emphasis, colour and alignment.
class format_bar : public QToolBar {
 public:
  format_bar(QWidget* parent, text_area& text, const format_actions& commands);

 private:
  QComboBox* add_list(const QString& name, const QStringList& entries, int characters);
  void show_current_font();

  text_area& text_;
  QComboBox* fonts_;
  QComboBox* sizes_;
};

}  // namespace rte
