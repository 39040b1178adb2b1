#include "runtime/ui/menu.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "runtime/ui/pictures.h"

namespace ui {

menu_item::menu_item(const item_spec& spec, QObject* parent)
    : QAction(spec.text.section(u'\t', 0, 0), parent),
      message(spec.message),
      toolbaritemvisible(!spec.toolbar_text.isEmpty()),
      toolbaritemorder(spec.toolbar_order),
      toolbaritemspace(spec.toolbar_space) {
  setShortcut(QKeySequence(spec.text.section(u'\t', 1)));
  setStatusTip(spec.microhelp);
  setToolTip(spec.microhelp);
  setIconText(spec.toolbar_text);
  if (!spec.picture.isEmpty()) setIcon(picture(spec.picture));
}

void menu_item::hide() {
  setEnabled(false);
  setVisible(false);
  toolbaritemvisible = false;
}

QMenu* menu::add_dropdown(const QString& text) {
  return dropdowns_.emplace_back(std::make_unique<QMenu>(text)).get();
}

menu_item* menu::add_item(QMenu* parent, const item_spec& spec) {
  menu_item* item = items_.emplace_back(new menu_item(spec, this));
  parent->addAction(item);
  connect(item, &QAction::triggered, this, [this, item] {
    if (!item->message.isEmpty()) of_sendmessage(item->message);
  });
  return item;
}

menu_item* menu::add_cascade(QMenu* parent, const item_spec& spec) {
  menu_item* item = add_item(parent, spec);
  item->setMenu(new QMenu(parent));
  return item;
}

bool menu::has_buttons() const { return std::ranges::any_of(items_, &menu_item::has_button); }

void menu::show_in(QMenuBar& menu_bar, QToolBar& tool_bar) const {
  menu_bar.clear();
  for (const auto& dropdown : dropdowns_) {
    const auto is_offered = [](const QAction* item) { return item->isVisible() && !item->isSeparator(); };
    if (std::ranges::any_of(dropdown->actions(), is_offered)) menu_bar.addAction(dropdown->menuAction());
  }

  for (QAction* shown : tool_bar.actions()) {
    tool_bar.removeAction(shown);
    if (shown->parent() == &tool_bar) delete shown;
  }
  std::vector<menu_item*> buttons = items_;
  std::ranges::stable_sort(buttons, {}, &menu_item::toolbaritemorder);
  for (menu_item* item : buttons) {
    if (!item->has_button()) continue;
    if (item->toolbaritemspace > 0 && !tool_bar.actions().isEmpty()) tool_bar.addSeparator();
    tool_bar.addAction(item);
    if (item->menu())
      qobject_cast<QToolButton*>(tool_bar.widgetForAction(item))->setPopupMode(QToolButton::InstantPopup);
  }
}

}  // namespace ui
