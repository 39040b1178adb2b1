#pragma once

#include <QObject>

#include <functional>

#include "runtime/ui/rich_text/document.h"

class QAction;
class QKeySequence;
class QTextCharFormat;

namespace rte {

class text_area;

// The formatting commands that the toolbar, the popup menu and the keyboard share. They become actions of
// the text area, and follow the styles at its cursor.
class format_actions : public QObject {
 public:
  explicit format_actions(text_area& text);

  QList<QAction*> emphases;
  QAction* color;  // has the colours as its menu
  QList<QAction*> alignments;

 private:
  using emphasis = bool rich_text::character_style::*;

  void add_emphasis(const QString& name, const QKeySequence& key, emphasis flag,
                    const std::function<void(QTextCharFormat&, bool)>& set);
  void add_color(const QString& name, std::optional<QRgb> rgb);
  void add_alignment(const QString& name, rich_text::alignment align);
  void check_when(QAction* action, const std::function<bool()>& holds);
  void show_current_color();

  text_area& text_;
};

}  // namespace rte
