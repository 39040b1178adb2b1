#pragma once

#include "foundation/datawindow/u_dw.h"
#include "system/navigation_objects/allocations.h"
#include "system/navigation_objects/category_tree.h"
#include "system/navigation_objects/w_navigation_sheet.h"

// The sheet that decides what a user or a group may open. An object dragged to the left tree is allocated,
// one dragged to the right tree is withdrawn, and each drop is committed at once.
class w_sec_object_allocation : public w_navigation_sheet {
  Q_OBJECT

  class name_choice : public u_dw {
   public:
    explicit name_choice(w_sec_object_allocation& sheet);
    void constructor() override;
    int itemchanged(int row, const QString& column, const scalar& data) override;

   private:
    w_sec_object_allocation& sheet_;
  };

  class object_tree : public category_tree {
   public:
    object_tree(w_sec_object_allocation& sheet, const box& place);
    // It does not matter on which item a drop lands, so none is highlighted.
    void dragwithin(QWidget* /*source*/, int /*handle*/) override {}
    void dragdrop(QWidget* source, int handle) override;

   private:
    w_sec_object_allocation& sheet_;
  };

 public:
  w_sec_object_allocation();

  object_tree tv_1{*this, left_pane()};
  object_tree tv_2{*this, right_pane()};
  name_choice dw_args{*this};

 protected:
  void open() override;

 private:
  void show_objects_of(const QString& name);
  void allocate_dragged();
  void withdraw_dragged();

  allocations allocations_;
};
