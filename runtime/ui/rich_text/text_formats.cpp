/*
 * Converts paragraphs and their styles to Qt's text formats and back, and moves them between a
 * document and a cursor's selection. Measures are twips on our side and pixels on Qt's, and tab
 * stops also change their origin. selected_text() reads through the style_of() functions, while
 * insert() writes through the format_of() functions.
 */
#include "runtime/ui/rich_text/text_formats.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace rich_text {
namespace {

// In the order of our enumerations.
constexpr std::array<Qt::Alignment, 4> alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                  Qt::AlignJustify};
constexpr std::array tab_types{QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab,
                               QTextOption::DelimiterTab};

// Looks up the position of a Qt value, which is the number of our enumerator. A value that the
// table lacks gives the enumerator numbered 0.
template <class Ours>
Ours from_qt(const auto& table, auto value) {
  const auto found = std::ranges::find(table, value);
  return found == table.end() ? Ours() : static_cast<Ours>(found - table.begin());
}

// Stays fractional, so that converting back with rounding returns the same number of twips.
double pixels(int twips) { return twips / twips_per_pixel; }
int twips(double pixels) { return qRound(pixels * twips_per_pixel); }

// Qt measures tab stops from the start of the line.
int tab_origin(const paragraph_style& style) { return style.left_indent + style.first_line_indent; }

}  // namespace

QTextCharFormat format_of(const character_style& style) {
  QTextCharFormat format;
  format.setFontFamilies({style.font});
  // Dividing by 2.0 keeps half sizes: 21 half points are 10.5 points.
  format.setFontPointSize(style.half_points / 2.0);
  format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style.italic);
  format.setFontUnderline(style.underline);
  if (style.color) format.setForeground(QColor(*style.color));
  return format;
}

// A property that the format does not set leaves the default of character_style in place, be it
// font, size or colour.
character_style style_of(const QTextCharFormat& format) {
  character_style style{.bold = format.fontWeight() >= QFont::DemiBold,
                        .italic = format.fontItalic(),
                        .underline = format.fontUnderline()};
  style.font = format.fontFamilies().toStringList().value(0, style.font);
  if (format.fontPointSize() > 0) style.half_points = qRound(format.fontPointSize() * 2);
  // An unset foreground has no brush. Reading its colour anyway would turn ordinary text into
  // explicitly coloured text.
  if (format.foreground().style() != Qt::NoBrush) style.color = format.foreground().color().rgb();
  return style;
}

QTextBlockFormat format_of(const paragraph_style& wanted) {
  // A first line that started left of the text's edge could not be seen.
  paragraph_style style = wanted;
  // With a left indent of 360, a first line indent of -720 becomes -360. This comes before the
  // tabs, whose origin depends on it.
  style.first_line_indent = std::max(style.first_line_indent, -style.left_indent);

  QTextBlockFormat format;
  format.setAlignment(alignments[static_cast<int>(style.align)]);
  format.setLeftMargin(pixels(style.left_indent));
  format.setRightMargin(pixels(style.right_indent));
  format.setTextIndent(pixels(style.first_line_indent));
  QList<QTextOption::Tab> tabs;
  for (const tab_stop& stop : std::as_const(style.tabs)) {
    // With a left indent of 720 and a first line indent of -360 the origin is 360, so a stop at
    // 1440 is handed to Qt as 1080 twips. The full stop is what decimal tabs align on.
    tabs.emplace_back(pixels(stop.position - tab_origin(style)), tab_types[static_cast<int>(stop.kind)],
                      u'.');
  }
  format.setTabPositions(tabs);
  return format;
}

paragraph_style style_of(const QTextBlockFormat& format) {
  paragraph_style style{.align = from_qt<alignment>(alignments, format.alignment()),
                        .left_indent = twips(format.leftMargin()),
                        .right_indent = twips(format.rightMargin()),
                        .first_line_indent = twips(format.textIndent())};
  for (const QTextOption::Tab& tab : format.tabPositions()) {
    // The indents are already filled in above, as tab_origin() needs them to undo the shift.
    style.set_tab({twips(tab.position) + tab_origin(style), from_qt<tab_kind>(tab_types, tab.type)});
  }
  return style;
}

QList<QTextBlock> selected_blocks(const QTextCursor& cursor) {
  QList<QTextBlock> blocks;
  for (QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
       block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
    blocks += block;
  }
  return blocks;
}

document selected_text(const QTextCursor& cursor) {
  document paragraphs;
  for (const QTextBlock& block : selected_blocks(cursor)) {
    // Each touched block gives a paragraph, even if none of its text is selected.
    paragraph& copy = paragraphs.emplace_back(paragraph{.style = style_of(block.blockFormat())});
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextFragment fragment = part.fragment();
      // Positions become relative to the fragment and are clipped to it: for a fragment at 10 of
      // length 5 and a selection from 12 to 14, from is 2 and to is 4. A fragment outside the
      // selection ends up with from not below to.
      const int from = std::max(0, cursor.selectionStart() - fragment.position());
      const int to = std::min(fragment.length(), cursor.selectionEnd() - fragment.position());
      if (from < to) copy.append(fragment.text().sliced(from, to - from), style_of(fragment.charFormat()));
    }
  }
  return paragraphs;
}

void insert(QTextCursor& cursor, const document& paragraphs) {
  cursor.beginEditBlock();
  // Comes first, so that the test for an empty block below sees what the removal has left.
  cursor.removeSelectedText();
  for (const paragraph& each : paragraphs) {
    // The first paragraph continues the block that the cursor is in; each later one starts a block
    // of its own.
    if (&each != &paragraphs.front()) {
      cursor.insertBlock(format_of(each.style));
    } else if (cursor.atBlockStart() && cursor.atBlockEnd()) {
      cursor.setBlockFormat(format_of(each.style));
    }
    for (const run& part : each.runs) cursor.insertText(part.text, format_of(part.style));
  }
  cursor.endEditBlock();
}

}  // namespace rich_text
