#pragma once

#include "system/navigation_objects/category_tree.h"
#include "system/navigation_objects/object_form.h"
#include "system/navigation_objects/vuo_picture_box.h"
#include "system/navigation_objects/w_navigation_sheet.h"

// The sheet in which the navigation objects are added, edited, moved and deleted. A click in the tree shows
// an object; the keys only move the highlight. Each change is committed as it is made, and whatever would
// replace unsaved details first offers to save them.
class w_sec_object_maintenance : public w_navigation_sheet {
  Q_OBJECT

  class object_tree : public category_tree {
   public:
    explicit object_tree(w_sec_object_maintenance& sheet);
    void clicked(int handle) override;
    void dragdrop(QWidget* source, int handle) override;

   private:
    w_sec_object_maintenance& sheet_;
  };

 public:
  w_sec_object_maintenance();

  // Starts an object under the highlighted category.
  Q_INVOKABLE void pfc_new();
  // Shows the highlighted object afresh.
  Q_INVOKABLE void pfc_open();
  // Deletes the object shown.
  Q_INVOKABLE void ue_deleterow();

  object_tree tv_1{*this};
  object_form dw_maint;
  vuo_picture_box uo_icons;
  u_st st_icons;

 protected:
  void open() override;
  void bar_moved() override { place_icon_picker(); }

 private:
  void rebuild_tree();
  void wf_retrieve(int al_handle);
  void show_nothing();
  void follow_item(int handle);
  bool offer_to_save();

  bool has_row(int handle) const;
  std::optional<navigation_object> stored_object(int handle) const;
  std::optional<navigation_object> object_to_show(int handle) const;
  std::optional<navigation_object> category_to_insert_in(int handle) const;

  void drop_item(int dragged_item, int target_item);
  void take_picked_icon();
  void place_icon_picker();

  int il_selected = 0;  // the item whose object the form holds
};
