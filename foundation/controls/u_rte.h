#pragma once

#include <QWidget>

#include "runtime/core/colors.h"
#include "runtime/core/geometry.h"

namespace rte {
class text_area;
}

struct rte_options {
  bool hscrollbar = false;
  bool vscrollbar = false;
  bool popmenu = false;
  bool rulerbar = false;
  bool tabbar = false;  // chooses the kind of tab stop that a click on the ruler sets
  bool toolbar = false;
  bool tabsvisible = false;
  int backcolor = colors::window;
};

// The rich-text editor. Its focus proxy is the QTextEdit that holds the text.
// What the program does to the text also works while it is display-only, and cannot be undone by the user.
class u_rte : public QWidget {
  Q_OBJECT

 public:
  u_rte(QWidget* parent, const box& place, const rte_options& options = {});

  // The selection or the whole document as RTF; the empty text when that holds nothing.
  QString copyrtf(bool selection_only) const;
  // Replaces the selection. A text that is not RTF is inserted as it stands.
  void pastertf(const QString& rtf);
  void pfc_selectall();
  // Deletes the selection. An emptied document starts over with the standard formats.
  void pfc_clear();

  // Whether the user has changed the text since the program last did.
  bool modified() const;

  // Locks the text, which unlike that of a disabled control can still be read, scrolled and copied.
  void setdisplayonly(bool locked);

 private:
  void forget_edits();

  rte::text_area* text_;
  QWidget* bars_;
};
