/*
 * Checks reading and writing of rich text as RTF, and its passage through a QTextDocument. One
 * sample document is written and read back, and its written form is also the raw material for the
 * damaged inputs. Other cases feed hand-written RTF to the reader and compare whole documents or,
 * through a helper, the bare text.
 */
#include "runtime/ui/rich_text/rtf.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTextDocument>

#include "runtime/ui/rich_text/text_formats.h"
#include "tests/support/printers.h"

namespace rich_text {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in paragraph's own
// namespace, outside the anonymous one.
void PrintTo(const paragraph& shown, std::ostream* out) { *out << write_rtf({shown}).toStdString(); }

namespace {

// 721 twips is not a whole number of points and 37 half-points is 18.5, so rounding on the way
// would show. Empty paragraphs stand in the middle and at the end.
const document every_feature{
    {{{"Title {1} \\ ", {.font = "Odd; Font é", .half_points = 37, .bold = true}},
      {" é😀日本?", {.italic = true, .underline = true, .color = qRgb(200, 0, 30)}}},
     {.align = alignment::center}},
    {},
    {{{"a\tb\u2028 9", {.color = qRgb(0, 0, 0)}}},
     {.align = alignment::justified,
      .left_indent = 721,
      .right_indent = 300,
      .first_line_indent = -360,
      .tabs = {{100}, {1000, tab_kind::center}, {2000, tab_kind::right}, {3001, tab_kind::decimal}}}},
    {.style = {.align = alignment::right}},
};

QString text_of(const QString& rtf) {
  const document paragraphs = read_rtf(rtf).value();
  QStringList lines;
  for (const paragraph& each : paragraphs) {
    lines += "";
    for (const run& part : each.runs) lines.back() += part.text;
  }
  return lines.join(u'\n');
}

TEST(rtf, writes_what_other_programs_expect) {
  const document note{
      {{{"é{😀\t", {.font = "Arial", .half_points = 20, .bold = true, .color = qRgb(255, 0, 1)}}},
       {.align = alignment::right, .left_indent = 720, .tabs = {{1440, tab_kind::center}}}}};
  EXPECT_EQ(write_rtf(note),
            R"({\rtf1\ansi\ansicpg1252\deff0\uc1{\fonttbl{\f0\fnil Arial;}}{\colortbl;\red255\green0\blue1;}
\pard\qr\li720\tqc\tx1440{\f0\fs20\b\cf1 \u233?\{\u-10179?\u-8704?\tab }\par
})");
}

TEST(rtf, every_feature_survives_writing_and_reading) {
  EXPECT_EQ(read_rtf(write_rtf(every_feature)), every_feature);
}

TEST(rtf, every_feature_survives_a_text_document) {
  QTextDocument text;
  QTextCursor cursor(&text);
  insert(cursor, every_feature);
  cursor.select(QTextCursor::Document);
  EXPECT_EQ(selected_text(cursor), every_feature);
}

TEST(rtf, reads_the_styles_of_another_program) {
  const character_style plain{.font = "Times New Roman", .half_points = 24};
  const character_style code{.font = "Courier New", .half_points = 18, .color = qRgb(0, 0, 255)};
  character_style bold_code = code;
  bold_code.bold = true;
  const paragraph_style centered{.align = alignment::center, .tabs = {{500}, {900, tab_kind::right}}};

  // \tqr applies to the next \tx alone, and the stops come out sorted although 900 precedes 500.
  // \plain returns to the \deff font at 24 half-points, \par keeps the centring, and \pard drops
  // it.
  EXPECT_EQ(read_rtf(uR"({\rtf1\ansi\deff3{\fonttbl{\f3\froman{\*\panose 0202}Times New Roman;}
{\f7\fmodern\fcharset0 Courier New{\*\falt Courier};}}{\colortbl ;\red0\green0\blue255;}
{\stylesheet{\s1\b\qr Heading;}}\pard\qc\tqr\tx900\tx500 one{\f7\fs18\cf1\b two\b0 three}four\par
\ul\i\plain five\par\pard six})"),
            (document{{{{"one", plain}, {"two", bold_code}, {"three", code}, {"four", plain}}, centered},
                      {{{"five", plain}}, centered},
                      {{{"six", plain}}}}));
}

TEST(rtf, reads_the_text_and_nothing_else) {
  const std::pair<QString, QString> cases[] = {
      {R"(\'80\'e9 \ldblquote x\rdblquote\~\emdash)", "€é “x”\u00a0—"},
      {R"(\u8364\'80a{\uc2\u26085 xyb}\u233?c{\uc0\u233 d}{\u233}e)", "€a日bécédée"},
      {R"(a{\*\unknown b{c}\}}{\info{\title d}}{\pict 00ff}\unknown12 e{\v hidden})", "ae"},
      {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}})", "link"},
      {R"(a{\pict\bin3 }}}}b)", "ab"},
      {"a\r\nb\\\nc\\par\\par", "ab\nc\n"},
      {R"(a\u0?\u8233?\u-560?\'07b)", "ab"},
      {R"(a}after the end)", "a"},
  };
  for (const auto& [body, text] : cases) EXPECT_EQ(text_of("{\\rtf1 " + body + "}"), text);
  EXPECT_EQ(read_rtf(u"plain text"), std::nullopt);
}

TEST(rtf, hostile_input_stays_within_bounds) {
  constexpr int many = 200'000;
  EXPECT_EQ(text_of("{\\rtf1 a" + QString(many, u'{') + "deep" + QString(many, u'}') + "b}"), "ab");
  for (const QString end :
       {"\\", "\\'", "{\\*", "\\bin99999999999999 b", "\\bin-5", "\\uc2147483647\\u0 b"}) {
    EXPECT_EQ(text_of("{\\rtf1 a" + end), "a");
  }

  QString extremes = R"({\rtf1\fs99999999999\li2147483647\ri-5\cf-3\f77)";
  for (int position = 1; position < 1000; ++position) extremes += QString("\\tx%1").arg(position);
  const paragraph read = read_rtf(QString(extremes + " a}")).value().at(0);
  // Only the size leaves a mark, cut to 800; the negative colour and the undeclared font 77 fall
  // back to the defaults.
  EXPECT_EQ(read.runs.at(0).style, character_style{.half_points = 800});
  EXPECT_EQ(read.style.left_indent, 22 * twips_per_inch);
  EXPECT_EQ(read.style.right_indent, 0);
  EXPECT_EQ(read.style.tabs.size(), max_tab_stops);
}

TEST(rtf, whatever_is_read_from_damaged_input_can_be_written_and_read_again) {
  const QString sound = write_rtf(every_feature);
  QRandomGenerator random(1);
  // Spares the first six characters, {\rtf1, since read_rtf returns nothing for text that is not
  // RTF and value() would throw. The fixed seed repeats the same damage on each run.
  const auto anywhere = [&] { return random.bounded(6, static_cast<int>(sound.size())); };
  for (int round = 0; round < 1000; ++round) {
    QString damaged = sound;
    for (int change = 0; change < 4; ++change) damaged[anywhere()] = sound[anywhere()];
    const document read = read_rtf(damaged).value();
    ASSERT_EQ(read_rtf(write_rtf(read)), read) << damaged.toStdString();
  }
}

}  // namespace
}  // namespace rich_text
