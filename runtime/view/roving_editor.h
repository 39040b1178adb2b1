#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "runtime/data/datastore.h"

namespace dw {

// The one editor of a DataWindow control, which moves to whichever item is being edited. It holds what
// the user has typed until the control accepts it.
class roving_editor {
 public:
  // `owner` gets the focus when the editor leaves, and sees the editor's events first.
  roving_editor(QWidget* parent, QWidget* owner);

  static bool serves(const object& item);

  // Goes to the item. What was typed stays as long as item and value are the same.
  void show_on(const datastore& data, const object& item, int row, const QRect& rect);
  void hide();

  // Drops what was typed; the next `show_on` loads the value afresh.
  void abandon() { row_ = 0; }

  QWidget* widget() const { return active_; }  // null while hidden
  bool is_multiline() const { return active_ == &lines_; }
  bool has_pending_text() const { return active_ && row_ > 0 && text() != loaded_text_; }
  QString text() const;
  const QString& name() const { return name_; }

 private:
  void load(const object& item, column_type type);
  void dress(const datastore& data, const object& item);
  void activate(QWidget* wanted);

  QWidget* owner_;
  QLineEdit line_;
  QPlainTextEdit lines_;
  QWidget* active_ = nullptr;
  int row_ = 0;
  QString name_;
  scalar loaded_value_;
  QString loaded_text_;
};

}  // namespace dw
