/*
 * Fills a toolbar with one checkable action for each kind of tab stop, and a command that clears
 * the stops. Choosing a kind changes no text; it only stores the kind in the ruler for later
 * clicks there. Clearing goes through the text area instead, which edits the selected paragraphs.
 */
#include "foundation/controls/rte/tab_bar.h"

#include <QActionGroup>

#include "foundation/controls/rte/icons.h"
#include "foundation/controls/rte/ruler.h"
#include "foundation/controls/rte/text_area.h"

namespace rte {
namespace {

using rich_text::tab_kind;

constexpr std::pair<const char*, tab_kind> tab_kinds[] = {{"Left Tab", tab_kind::left},
                                                          {"Center Tab", tab_kind::center},
                                                          {"Right Tab", tab_kind::right},
                                                          {"Decimal Tab", tab_kind::decimal}};

}  // namespace

tab_bar::tab_bar(QWidget* parent, text_area& text, ruler& stops) : QToolBar(parent) {
  setIconSize(icon_size());
  auto* choice = new QActionGroup(this);
  for (const auto& [name, kind] : tab_kinds) {
    QAction* action = addAction(tab_icon(kind), name, &stops, [&stops, kind] { stops.set_tab_kind(kind); });
    action->setToolTip(action->text() + ": click the ruler to set one");
    action->setCheckable(true);
    choice->addAction(action);
  }
  // Triggering the first action checks it and also runs its handler, so the pressed button and the
  // ruler's kind agree from the start.
  choice->actions().front()->trigger();
  addAction(clear_tabs_icon(), "Clear Tabs", &text, [&text] {
    text.change_paragraphs([](rich_text::paragraph_style& style) { style.tabs.clear(); });
  });
}

}  // namespace rte
