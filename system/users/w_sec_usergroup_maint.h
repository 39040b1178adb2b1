#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_tv.h"
#include "foundation/datawindow/u_dw.h"
#include "foundation/windows/w_sheet.h"
#include "system/users/m_sec_usergroup_maint.h"
#include "system/users/w_pfcsecurity_edituser.h"

// Users with their groups in one tree, groups with their members in another.
//
// New rows, edits and memberships wait in the trees until the sheet closes or a name is deleted. A login is
// made as soon as its name is added, and is dropped again if the row is never saved.
class w_sec_usergroup_maint : public w_sheet {
  Q_OBJECT

 public:
  // What the two trees share. `user_type` is that of the first level.
  class name_tree : public u_tv {
   public:
    name_tree(w_sec_usergroup_maint& sheet, const box& place, int user_type, u_dw& detail);

    void selectionchanged(int oldhandle, int newhandle) override;
    void clicked(int handle) override;
    void rightclicked(int handle) override;
    void itempopulate(int handle) override;

    // Empties the pane below the tree for handle 0.
    void show_detail(int handle);
    // The items below the first level that stand for the name, stored or pending, show its description.
    void show_description(const QString& name, const scalar& description);
    // The tree that shows the names of this one's first level below its own.
    name_tree& other_tree() const;

   protected:
    w_sec_usergroup_maint& sheet_;

   private:
    void make_current(int handle);
    // The column of a row below the first level that names the user or group shown.
    QString shown_name_column() const;
    void relabel(int handle, const scalar& description);

    const int user_type_;
    u_dw& detail_;
  };

  class user_tree : public name_tree {
   public:
    user_tree(w_sec_usergroup_maint& sheet, const box& place);

    void begindrag(int handle) override;
  };

  class group_tree : public name_tree {
   public:
    group_tree(w_sec_usergroup_maint& sheet, const box& place);

    void dragwithin(QWidget* source, int handle) override;
    void dragdrop(QWidget* source, int handle) override;
  };

  w_sec_usergroup_maint();

  Q_INVOKABLE void ue_add_item();
  Q_INVOKABLE void ue_edit_item();
  Q_INVOKABLE void ue_delete_item();
  int pfc_save() override;

  u_dw dw_users{this, {23, 1600, 1340, 290}, d_pfcsecurity_user_info};
  u_dw dw_groups{this, {1400, 1600, 1340, 290}, d_pfcsecurity_user_info};
  u_st st_1{this, {23, 16, 600, 68}, "Users:"};
  user_tree tv_users{*this, {23, 88, 1347, 1480}};
  u_st st_2{this, {1400, 16, 600, 68}, "Groups:"};
  group_tree tv_groups{*this, {1400, 88, 1347, 1480}};

 private:
  void open() override;
  void pfc_postopen() override;
  void closed() override;

  // Handle 0 leaves only the kind to be added.
  void set_current(int user_type, int handle);
  void offer_commands(bool add, bool edit, bool remove);
  name_tree& current_tree();
  s_pfcsecurity_user_data current_data(s_pfcsecurity_user_data::action status);
  void remove_current_item();
  void delete_account(const QString& name);

  m_sec_usergroup_maint& im_popmenu = static_cast<m_sec_usergroup_maint&>(menuid());

  // The item that the commands act on. A group selected under a user leaves it on the user.
  int ii_usertype = user_types::user;
  int il_currhandle = 0;
};
