/*
 * Assembles the rich-text editor from a text area and, stacked above it, a row of toolbars and a
 * ruler. The bars work on the text area directly, while the program goes through u_rte's own
 * methods. Those that insert or delete text end by clearing the undo history and the modified
 * flag, so that modified() tells of the user's edits alone.
 */
#include "foundation/controls/u_rte.h"

#include <QBoxLayout>

#include "foundation/controls/rte/format_actions.h"
#include "foundation/controls/rte/format_bar.h"
#include "foundation/controls/rte/ruler.h"
#include "foundation/controls/rte/tab_bar.h"
#include "foundation/controls/rte/text_area.h"
#include "runtime/ui/look.h"
#include "runtime/ui/rich_text/rtf.h"
#include "runtime/ui/rich_text/text_formats.h"
#include "runtime/ui/units.h"

namespace {

template <class Layout>
Layout* tight(Layout* layout) {
  layout->setContentsMargins({});
  layout->setSpacing(0);
  return layout;
}

void apply_options(rte::text_area& text, const rte_options& options) {
  const auto policy = [](bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
  text.setHorizontalScrollBarPolicy(policy(options.hscrollbar));
  text.setVerticalScrollBarPolicy(policy(options.vscrollbar));
  text.setContextMenuPolicy(options.popmenu ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
  text.show_tab_marks(options.tabsvisible);
  ui::set_background(text.viewport(), options.backcolor);
}

}  // namespace

u_rte::u_rte(QWidget* parent, const box& place, const rte_options& options)
    : QWidget(parent), text_(new rte::text_area(this)), bars_(new QWidget(this)) {
  ui::place(this, place);
  // Focus given to the whole control goes to the text.
  setFocusProxy(text_);
  apply_options(*text_, options);

  auto* toolbar = new rte::format_bar(bars_, *text_, *new rte::format_actions(*text_));
  auto* ruler = new rte::ruler(bars_, *text_);
  // The ruler must exist by now, because the tab bar's constructor already sets a tab kind in it.
  auto* tabbar = new rte::tab_bar(bars_, *text_, *ruler);
  // The bars are built whatever the options say and merely hidden, and a hidden widget takes no
  // room in the layout.
  toolbar->setVisible(options.toolbar);
  ruler->setVisible(options.rulerbar);
  tabbar->setVisible(options.tabbar);

  auto* buttons = tight(new QHBoxLayout);
  // The stretch gives spare width to the toolbar and keeps the tab bar at the right end.
  buttons->addWidget(toolbar, 1);
  buttons->addWidget(tabbar);
  auto* bars = tight(new QVBoxLayout(bars_));
  bars->addLayout(buttons);
  bars->addWidget(ruler);
  auto* whole = tight(new QVBoxLayout(this));
  whole->addWidget(bars_);
  whole->addWidget(text_, 1);
}

QString u_rte::copyrtf(bool selection_only) const {
  QTextCursor range = text_->textCursor();
  // textCursor() returns a copy, so selecting the whole document here does not disturb the user's
  // selection.
  if (!selection_only) range.select(QTextCursor::Document);
  return range.hasSelection() ? rich_text::write_rtf(rich_text::selected_text(range)) : QString("");
}

void u_rte::pastertf(const QString& rtf) {
  if (!text_->insert_rtf(rtf)) text_->insertPlainText(rtf);
  forget_edits();
}

void u_rte::pfc_selectall() { text_->selectAll(); }

void u_rte::pfc_clear() {
  text_->textCursor().removeSelectedText();
  // Deleting the last text leaves its paragraph format behind, which start_over() removes.
  if (text_->document()->isEmpty()) text_->start_over();
  forget_edits();
}

bool u_rte::modified() const { return text_->document()->isModified(); }

void u_rte::setdisplayonly(bool locked) {
  // These flags restrict the user only; changes made through a QTextCursor still work.
  text_->setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                        : Qt::TextEditorInteraction);
  // Turning undo off also empties its history, so edits made before locking cannot be undone after
  // unlocking.
  text_->setUndoRedoEnabled(!locked);
  // Disabling the bars alone would leave the text area's own actions usable from its popup menu.
  for (QAction* format : text_->actions()) format->setEnabled(!locked);
  bars_->setEnabled(!locked);
}

void u_rte::forget_edits() {
  // This drops the user's earlier steps as well, not just the change the program has made.
  text_->document()->clearUndoRedoStacks();
  text_->document()->setModified(false);
}
