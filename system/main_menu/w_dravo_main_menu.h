#pragma once

#include <QComboBox>

#include <map>

#include "dravo/help/n_help_tutorial.h"
#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_st_splitbar.h"
#include "foundation/datawindow/n_ds.h"
#include "foundation/windows/w_sheet.h"
#include "system/main_menu/main_menu_controls.h"

// The first sheet of the frame. It shows the navigation objects allocated to the user, and opens the
// windows and panes that they name.
class w_dravo_main_menu : public w_sheet {
  Q_OBJECT

 public:
  w_dravo_main_menu();

  // Reads the user's navigation objects anew and rebuilds every view. Always gives 0.
  int of_populate_menu();

  Q_INVOKABLE void ue_tutorial() { invo_tutorial.of_open_tutorial(this); }
  Q_INVOKABLE void pfc_largeicon() { set_view(ui::listview::viewstyle::largeicon); }
  Q_INVOKABLE void pfc_smallicons() { set_view(ui::listview::viewstyle::smallicon); }
  Q_INVOKABLE void pfc_list() { set_view(ui::listview::viewstyle::list); }
  Q_INVOKABLE void pfc_details() { set_view(ui::listview::viewstyle::report); }

  void activate() override;
  void deactivate() override { enable_close(true); }

  n_ds dw_menu;

  // The folder tree and quick select. They are kept filled, but the bar and the list have taken their place.
  u_st st_1;
  u_st st_2;
  u_st st_3;
  u_st_splitbar st_v1;
  main_menu::folder_tree tv_1;
  QComboBox ddplb_functions{this};

  main_menu::contents_list lv_1;
  main_menu::navigation_bar dw_outlookbar;
  u_st_splitbar st_splitter;
  u_st st_desc;

 private:
  // Life and layout: w_dravo_main_menu.cpp
  void open() override;
  void pfc_postopen() override { of_init(); }
  void closed() override;
  void set_up_covered_controls();
  void of_init();
  void set_view(ui::listview::viewstyle view);
  void enable_close(bool enabled);

  // Filling the views: w_dravo_main_menu_population.cpp
  void wf_menu();
  void wf_add_child(int al_menu_id, int al_tv_id);
  void add_folder(int row, int parent_handle);
  void of_outlook_menu();
  void of_outlook_menu_category(int al_menu_id, const QString& as_group);
  void of_reset_outlook();

  // The user's choices: w_dravo_main_menu_choices.cpp
  void show_folder(const QString& label);
  void show_bar_item(const QString& label);
  void list_members(int menu_id, bool with_descriptions);
  QWidget* pane_of(int menu_id, const QString& class_name);
  void bring_to_front(QWidget* content);
  void open_member(const QString& label);

  std::map<int, QWidget*> ido_panel;  // by the `menu_id` of their category
  n_help_tutorial invo_tutorial;
};
