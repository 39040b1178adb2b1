#include "foundation/controls/rte/format_actions.h"

#include <QMenu>

#include "foundation/controls/rte/icons.h"
#include "foundation/controls/rte/text_area.h"
#include "runtime/core/colors.h"
#include "runtime/ui/look.h"

namespace rte {
namespace {

using rich_text::alignment;
using rich_text::character_style;

constexpr std::pair<const char*, std::optional<QRgb>> text_colors[] = {
    {"Automatic", std::nullopt}, {"Gray", 0x707780},  {"Red", 0xd01818},  {"Maroon", 0x800000},
    {"Orange", 0xe07000},        {"Green", 0x188030}, {"Teal", 0x008080}, {"Blue", 0x1558d6},
    {"Navy", 0x000080},          {"Purple", 0x8024aa}};

QColor shown_color(std::optional<QRgb> rgb) { return rgb ? QColor(*rgb) : ui::color_of(colors::window_text); }

}  // namespace

format_actions::format_actions(text_area& text) : QObject(&text), text_(text) {
  add_emphasis("Bold", QKeySequence::Bold, &character_style::bold, [](QTextCharFormat& format, bool on) {
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
  });
  add_emphasis("Italic", QKeySequence::Italic, &character_style::italic, &QTextCharFormat::setFontItalic);
  add_emphasis("Underline", QKeySequence::Underline, &character_style::underline,
               &QTextCharFormat::setFontUnderline);

  color = (new QMenu("Text Color", &text))->menuAction();
  for (const auto& [name, rgb] : text_colors) add_color(name, rgb);
  connect(&text, &text_area::styles_changed, this, &format_actions::show_current_color);
  show_current_color();

  add_alignment("Align Left", alignment::left);
  add_alignment("Center", alignment::center);
  add_alignment("Align Right", alignment::right);
  add_alignment("Justify", alignment::justified);

  auto* separator = new QAction(this);
  separator->setSeparator(true);
  text.addActions(emphases + QList{color, separator} + alignments);
}

void format_actions::add_emphasis(const QString& name, const QKeySequence& key, emphasis flag,
                                  const std::function<void(QTextCharFormat&, bool)>& set) {
  character_style sample{.font = "Liberation Serif"};
  sample.*flag = true;
  QAction* action = emphases.emplace_back(new QAction(letter_icon(name.front(), sample), name, this));
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setToolTip(QString("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
  check_when(action, [this, flag] { return text_.current_characters().*flag; });
  connect(action, &QAction::triggered, this, [this, set](bool on) {
    QTextCharFormat format;
    set(format, on);
    text_.mergeCurrentCharFormat(format);
  });
}

void format_actions::add_color(const QString& name, std::optional<QRgb> rgb) {
  color->menu()->addAction(swatch_icon(shown_color(rgb)), name, this, [this, rgb] {
    QTextCharFormat format;
    // A merge cannot remove the colour, but an empty brush means none.
    format.setForeground(rgb ? QBrush(QColor(*rgb)) : QBrush());
    text_.mergeCurrentCharFormat(format);
  });
}

void format_actions::add_alignment(const QString& name, alignment align) {
  QAction* action = alignments.emplace_back(new QAction(alignment_icon(align), name, this));
  check_when(action, [this, align] { return text_.current_paragraph().align == align; });
  connect(action, &QAction::triggered, this, [this, align] {
    text_.change_paragraphs([align](rich_text::paragraph_style& style) { style.align = align; });
  });
}

void format_actions::check_when(QAction* action, const std::function<bool()>& holds) {
  action->setCheckable(true);
  action->setChecked(holds());
  connect(&text_, &text_area::styles_changed, action, [action, holds] { action->setChecked(holds()); });
}

void format_actions::show_current_color() {
  color->setIcon(text_color_icon(shown_color(text_.current_characters().color)));
}

}  // namespace rte
