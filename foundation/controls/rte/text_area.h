#pragma once

#include <QTextEdit>

#include <functional>

#include "runtime/ui/rich_text/document.h"

namespace rte {

// The text of the rich-text editor. It takes in RTF and plain text only, so that it never shows what
// would be lost when it is stored. Its actions follow the editing commands in its popup menu.
class text_area : public QTextEdit {
  Q_OBJECT

 public:
  explicit text_area(QWidget* parent);

  // Replaces the selection; false, and no change, when the text is not RTF.
  bool insert_rtf(const QString& rtf);
  // Removes the text and every format.
  void start_over();
  void show_tab_marks(bool shown) { tab_marks_ = shown; }

  rich_text::character_style current_characters() const;
  rich_text::paragraph_style current_paragraph() const;
  // Changes each paragraph of the selection, as one step to undo.
  void change_paragraphs(const std::function<void(rich_text::paragraph_style&)>& change);

 Q_SIGNALS:
  // The styles at the cursor may have changed.
  void styles_changed();

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void paint_tab_marks();

  bool tab_marks_ = false;
};

}  // namespace rte
