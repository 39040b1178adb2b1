#include "foundation/controls/rte/format_bar.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QToolButton>

#include "foundation/controls/rte/format_actions.h"
#include "foundation/controls/rte/icons.h"
#include "foundation/controls/rte/text_area.h"

namespace rte {
namespace {

constexpr int font_name_width = 16;  // characters
constexpr int size_width = 3;

// Without the " [foundry]" that Qt adds to some, which no other program would understand.
QStringList font_names() {
  QStringList names;
  for (const QString& family : QFontDatabase::families()) names += family.section(" [", 0, 0);
  names.removeDuplicates();
  return names;
}

// A pasted text may bring a font or a size that the list lacks.
void show_entry(QComboBox* list, const QString& entry) {
  list->setPlaceholderText(entry);
  list->setCurrentIndex(list->findText(entry));
  list->update();
}

}  // namespace

format_bar::format_bar(QWidget* parent, text_area& text, const format_actions& commands)
    : QToolBar(parent), text_(text) {
  setIconSize(icon_size());
  fonts_ = add_list("Font", font_names(), font_name_width);
  sizes_ = add_list("Font Size",
                    {"8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "36", "48", "72"},
                    size_width);
  addSeparator();
  addActions(commands.emphases);
  addAction(commands.color);
  qobject_cast<QToolButton*>(widgetForAction(commands.color))->setPopupMode(QToolButton::InstantPopup);
  addSeparator();
  addActions(commands.alignments);

  connect(fonts_, &QComboBox::textActivated, &text, [&text](const QString& font) {
    QTextCharFormat format;
    format.setFontFamilies({font});
    text.mergeCurrentCharFormat(format);
  });
  connect(sizes_, &QComboBox::textActivated, &text,
          [&text](const QString& points) { text.setFontPointSize(points.toDouble()); });
  connect(&text, &text_area::styles_changed, this, &format_bar::show_current_font);
  show_current_font();
}

QComboBox* format_bar::add_list(const QString& name, const QStringList& entries, int characters) {
  auto* list = new QComboBox(this);
  list->addItems(entries);
  list->setToolTip(name);
  list->setAccessibleName(name);
  list->setMinimumContentsLength(characters);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setIconSize({0, 0});
  list->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus in the text
  addWidget(list);
  return list;
}

void format_bar::show_current_font() {
  const rich_text::character_style style = text_.current_characters();
  show_entry(fonts_, style.font);
  show_entry(sizes_, QString::number(style.half_points / 2.0));
}

}  // namespace rte
