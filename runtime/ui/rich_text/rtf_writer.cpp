/*
 * Turns a document into one RTF string. The body is built first, paragraph by paragraph and run by
 * run, while style_tables hands out font and colour numbers on first use. The finished tables are
 * then placed in front of the body that refers to them.
 */
#include <QHash>

#include "runtime/ui/rich_text/rtf.h"

namespace rich_text {
namespace {

// In the order of their enumerations.
constexpr const char* alignment_words[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
// A left tab needs no word of its own, hence the empty first entry.
constexpr const char* tab_kind_words[] = {"", "\\tqc", "\\tqr", "\\tqdec"};

QString control(const char* word, int number) { return u'\\' + QString(word) + QString::number(number); }

QString escaped(QStringView text) {
  QString rtf;
  for (const QChar character : text) {
    if (character == u'\t') {
      rtf += "\\tab ";
    } else if (character == QChar::LineSeparator) {
      rtf += "\\line ";
    } else if (character < u' ' || character > u'~') {
      rtf += control("u", static_cast<qint16>(character.unicode())) + u'?';
    } else {
      if (character == u'\\' || character == u'{' || character == u'}') rtf += u'\\';
      rtf += character;
    }
  }
  return rtf;
}

QString paragraph_controls(const paragraph_style& style) {
  // \pard resets the paragraph to its defaults, so zero indents can be left out below.
  QString rtf = QString("\\pard") + alignment_words[static_cast<int>(style.align)];
  if (style.left_indent != 0) rtf += control("li", style.left_indent);
  if (style.right_indent != 0) rtf += control("ri", style.right_indent);
  if (style.first_line_indent != 0) rtf += control("fi", style.first_line_indent);
  for (const tab_stop& stop : style.tabs) {
    // The kind has to come before the \tx that it applies to.
    rtf += tab_kind_words[static_cast<int>(stop.kind)] + control("tx", stop.position);
  }
  return rtf;
}

// The font and colour tables, which grow as the text uses their entries.
class style_tables {
 public:
  QString controls(const character_style& style) {
    QString rtf = control("f", font_number(style.font)) + control("fs", style.half_points);
    if (style.bold) rtf += "\\b";
    if (style.italic) rtf += "\\i";
    if (style.underline) rtf += "\\ul";
    if (style.color) rtf += control("cf", color_number(*style.color));
    return rtf;
  }

  // Complete only after controls() has run for the last run of text.
  QString rtf() const { return "{\\fonttbl" + font_table_ + "}{\\colortbl;" + color_table_ + "}"; }

 private:
  int font_number(const QString& font) {
    if (!fonts_.contains(font)) {
      const int number = fonts_.size();
      fonts_.insert(font, number);
      // A semicolon ends a table entry, so one inside the name is written as \'3b. This happens
      // after escaped(), which would otherwise double the backslash.
      font_table_ += "{" + control("f", number) + "\\fnil " + escaped(font).replace(u';', "\\'3b") + ";}";
    }
    return fonts_.value(font);
  }

  int color_number(QRgb color) {
    if (!colors_.contains(color)) {
      // The table opens with an empty entry, so the first colour gets 1, the second 2.
      colors_.insert(color, colors_.size() + 1);  // 0 is the colour of ordinary text
      color_table_ += control("red", qRed(color)) + control("green", qGreen(color)) +
                      control("blue", qBlue(color)) + u';';
    }
    return colors_.value(color);
  }

  QHash<QString, int> fonts_;
  QHash<QRgb, int> colors_;
  QString font_table_;
  QString color_table_;
};

}  // namespace

QString write_rtf(const document& paragraphs) {
  style_tables tables;
  QString body;
  for (const paragraph& each : paragraphs) {
    body += paragraph_controls(each.style);
    // The group confines bold, colour and the like to its run, and the space keeps the text from
    // joining the last control word.
    for (const run& part : each.runs)
      body += "{" + tables.controls(part.style) + " " + escaped(part.text) + "}";
    body += "\\par\n";
  }
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1" + tables.rtf() + "\n" + body + "}";
}

}  // namespace rich_text
