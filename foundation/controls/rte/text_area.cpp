/*
 * Holds the editor's text in a QTextEdit and exchanges it with the clipboard as RTF and plain
 * text. Incoming RTF is parsed completely before the document is touched, so a failed read can
 * fall back to plain text. Formats are read and written through the rich_text style structures
 * rather than Qt's own. Changes of text, cursor and character format all end in styles_changed.
 */
#include "foundation/controls/rte/text_area.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "runtime/core/windows_1252.h"
#include "runtime/ui/popup.h"
#include "runtime/ui/rich_text/rtf.h"
#include "runtime/ui/rich_text/text_formats.h"

namespace rte {
namespace {

constexpr auto rtf_type = "text/rtf";
constexpr int page_margin = 10;
// Half an inch in twips; the constructor converts it, since Qt takes the tab distance in pixels.
constexpr int default_tab_distance = rich_text::twips_per_inch / 2;

}  // namespace

text_area::text_area(QWidget* parent) : QTextEdit(parent) {
  setFont(rich_text::format_of(rich_text::character_style()).font());
  setTabStopDistance(default_tab_distance / rich_text::twips_per_pixel);
  document()->setDocumentMargin(page_margin);
  // Runs before the connections below, so the signals raised by clearing the document are not
  // passed on.
  start_over();
  // One key can move the cursor and change the text, so styles_changed may come more than once for
  // it.
  connect(this, &QTextEdit::currentCharFormatChanged, this, &text_area::styles_changed);
  connect(this, &QTextEdit::cursorPositionChanged, this, &text_area::styles_changed);
  connect(this, &QTextEdit::textChanged, this, &text_area::styles_changed);
}

bool text_area::insert_rtf(const QString& rtf) {
  const auto paragraphs = rich_text::read_rtf(rtf);
  if (!paragraphs) return false;
  QTextCursor cursor = textCursor();
  rich_text::insert(cursor, *paragraphs);
  return true;
}

void text_area::start_over() {
  document()->clear();
  // A cursor can carry a character format for the next typed text; a newly made one starts without
  // it.
  setTextCursor(QTextCursor(document()));
  document()->setModified(false);
  Q_EMIT styles_changed();
}

rich_text::character_style text_area::current_characters() const {
  return rich_text::style_of(currentCharFormat());
}

rich_text::paragraph_style text_area::current_paragraph() const {
  // With several paragraphs selected, this is the one at the cursor's moving end.
  return rich_text::style_of(textCursor().blockFormat());
}

void text_area::change_paragraphs(const std::function<void(rich_text::paragraph_style&)>& change) {
  QTextCursor cursor = textCursor();
  // The edit block belongs to the document, not to this cursor, so it also groups the changes made
  // below through other cursors.
  cursor.beginEditBlock();
  for (const QTextBlock& block : rich_text::selected_blocks(cursor)) {
    rich_text::paragraph_style style = rich_text::style_of(block.blockFormat());
    change(style);
    // This replaces the whole block format: a property that paragraph_style does not carry is not
    // kept from the old one.
    QTextCursor(block).setBlockFormat(rich_text::format_of(style));
  }
  cursor.endEditBlock();
  Q_EMIT styles_changed();
}

bool text_area::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasFormat(rtf_type) || source->hasText();
}

void text_area::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly()) return;
  // RTF is tried first because it keeps the formats; plain text serves only when that cannot be
  // read.
  if (!insert_rtf(from_windows_1252(source->data(rtf_type))) && source->hasText()) {
    insertPlainText(source->text());
  }
  ensureCursorVisible();
}

QMimeData* text_area::createMimeDataFromSelection() const {
  auto* copy = new QMimeData;
  // The fragment's plain text has ordinary line breaks, where QTextCursor::selectedText() would
  // give Unicode paragraph separators.
  copy->setText(textCursor().selection().toPlainText());
  copy->setData(rtf_type, rich_text::write_rtf(rich_text::selected_text(textCursor())).toLatin1());
  return copy;
}

void text_area::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->addSeparator();
  menu->addActions(actions());
  ui::popup(menu, event->globalPos());
}

void text_area::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly() || !event->matches(QKeySequence::InsertParagraphSeparator)) {
    return QTextEdit::keyPressEvent(event);
  }
  // On an empty line Qt would drop the formats instead of starting a paragraph.
  QTextCursor cursor = textCursor();
  // The new block takes over the current block and character formats, and a selection is replaced.
  cursor.insertBlock();
  setTextCursor(cursor);
}

// Tab is text here, so Shift+Tab is the way out for the keyboard.
bool text_area::focusNextPrevChild(bool next) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): QTextEdit would keep the focus in both directions
  return next ? QTextEdit::focusNextPrevChild(next) : QAbstractScrollArea::focusNextPrevChild(next);
}

void text_area::paintEvent(QPaintEvent* event) {
  QTextEdit::paintEvent(event);
  if (tab_marks_) paint_tab_marks();
}

// Qt can show tabs only together with a dot for every blank.
void text_area::paint_tab_marks() {
  // The text is drawn on the viewport, and cursorRect() answers in its coordinates.
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Mid));
  // Only positions between the viewport's corners are searched. This cursor is a separate one, so
  // moving it leaves the user's alone.
  QTextCursor cursor = cursorForPosition({0, 0});
  const int last_shown = cursorForPosition(viewport()->rect().bottomRight()).position();
  for (int position = cursor.position(); position <= last_shown; ++position) {
    if (document()->characterAt(position) != u'\t') continue;
    cursor.setPosition(position);
    // With the cursor rectangle centred at (100, 20), the shaft runs from (103, 21) to (110, 21)
    // and the barbs end at (108, 19) and (108, 23).
    const QPoint tail = cursorRect(cursor).center() + QPoint(3, 1);
    const QPoint tip = tail + QPoint(7, 0);
    painter.drawLines(
        QList{QLine(tail, tip), QLine(tip, tip - QPoint(2, 2)), QLine(tip, tip - QPoint(2, -2))});
  }
}

}  // namespace rte
