#pragma once

#include <QTextCursor>
#include <QTextFormat>

#include "runtime/ui/rich_text/document.h"

// Between our values and Qt's text documents.
namespace rich_text {

inline constexpr double twips_per_pixel = twips_per_inch / 96.0;

QTextCharFormat format_of(const character_style& style);
QTextBlockFormat format_of(const paragraph_style& style);
character_style style_of(const QTextCharFormat& format);
paragraph_style style_of(const QTextBlockFormat& format);

// The blocks that the selection touches, or the one that the cursor is in.
QList<QTextBlock> selected_blocks(const QTextCursor& cursor);

document selected_text(const QTextCursor& cursor);

// Replaces the selection, as one step to undo. A paragraph that already has text keeps its style.
void insert(QTextCursor& cursor, const document& paragraphs);

}  // namespace rich_text
