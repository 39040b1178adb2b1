#pragma once

#include <functional>

#include "outlook/bar/u_outlookbar.h"
#include "runtime/ui/listview.h"
#include "runtime/ui/treeview.h"

// The controls of the main menu window. Each tells the window what the user has picked.
namespace main_menu {

using pick_handler = std::function<void(const QString& label)>;

class folder_tree : public ui::treeview {
 public:
  folder_tree(QWidget* parent, const box& place, pick_handler on_pick);

  void clicked(int handle) override;

 private:
  pick_handler on_pick_;
};

class contents_list : public ui::listview {
 public:
  contents_list(QWidget* parent, const box& place, pick_handler on_pick);

  void doubleclicked(int index) override;

 private:
  pick_handler on_pick_;
};

// Marks the chosen item, and has no right-button menu.
class navigation_bar : public u_outlookbar {
 public:
  navigation_bar(QWidget* parent, const box& place, pick_handler on_pick);

  // The open group and the chosen item, by their labels.
  struct choice {
    QString group;
    QString item;
  };
  choice of_getchoice() const;

  // Opens the group, and chooses the item once the event in progress has ended: a click on the current row
  // is no choice, so the bar makes it for the user. The first group and the first item stand in for those
  // that are not there. However often this is called before the event ends, the first call counts.
  void of_postchoice(const choice& wanted = {});

  void rowfocuschanged(int currentrow) override;
  void ue_groupchanged(int /*ai_group*/) override { of_postchoice(); }
  void rbuttondown(const dw::hit& /*at*/) override {}
  void rbuttonup(const dw::hit& /*at*/) override {}

 private:
  void choose_current_row();

  pick_handler on_pick_;
  bool choice_posted_ = false;
};

}  // namespace main_menu
