// Any text as a stored note: read, written again, and put into the document of an editor.

#include <QGuiApplication>
#include <QTextDocument>

#include "fuzz/require.h"
#include "runtime/ui/rich_text/rtf.h"
#include "runtime/ui/rich_text/text_formats.h"

namespace {

// One string for each paragraph. Joining the runs hides where the formatting divides them.
QStringList texts_of(const rich_text::document& paragraphs) {
  QStringList texts;
  for (const rich_text::paragraph& each : paragraphs) {
    QString& text = texts.emplace_back();
    for (const rich_text::run& part : each.runs) text += part.text;
  }
  return texts;
}

// Inserts the paragraphs into an empty document and reads back all of it, the way a note passes
// through an editor.
rich_text::document through_an_editor(const rich_text::document& paragraphs) {
  QTextDocument edited;
  QTextCursor cursor(&edited);
  rich_text::insert(cursor, paragraphs);
  cursor.select(QTextCursor::Document);
  return rich_text::selected_text(cursor);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Must come before the application is made, which picks its platform then; "offscreen" needs no
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  [[maybe_unused]] static const auto* const application = new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = rich_text::read_rtf(QString::fromUtf8(QByteArrayView(data, size)));
  if (!read || read->empty()) return 0;

  const QString written = rich_text::write_rtf(*read);
  // Line breaks and other control characters pass, while NUL and anything above the tilde do not.
  require(std::ranges::all_of(written, [](QChar unit) { return unit > QChar::Null && unit <= u'~'; }),
          "what is written is ASCII");
  // Compares formatting as well as text, and a failed second reading counts as a difference. The
  // editor check below compares text alone.
  require(rich_text::read_rtf(written) == read, "what is written reads back the same");
  require(texts_of(through_an_editor(*read)) == texts_of(*read), "an editor keeps the text");
  return 0;
}
