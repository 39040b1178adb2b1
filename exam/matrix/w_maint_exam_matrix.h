/*
 * Declares the sheet with its two lists, one above the other, each below the selector that filters
 * it. The selectors report a choice through callbacks, and both lists share one callback for
 * assigning. Members are built in the order written, which matters where one is handed to another.
 */
#pragma once

#include "exam/matrix/assigned_list.h"
#include "exam/matrix/unassigned_list.h"
#include "foundation/windows/w_sheet.h"

// The exam matrix: which questions make up which exam, and in what order.
class w_maint_exam_matrix : public w_sheet {
  Q_OBJECT

 public:
  w_maint_exam_matrix();

  int pfc_save() override;
  Q_INVOKABLE void pfc_reset();
  Q_INVOKABLE void ue_new();
  Q_INVOKABLE void ue_delete() { dw_maintenance.pfc_deleterow(); }
  Q_INVOKABLE void ue_importfile() { of_import(); }
  Q_INVOKABLE void ue_exportfile() { of_export(); }
  Q_INVOKABLE void ue_deleteall();

  exam_selector dw_argument_dddw{
      this, {14, 28, 3600, 96}, [this](int exam_id) { return change_exam(exam_id); }};
  u_st st_1{this, {27, 144, 800, 68}, " Assigned Questions"};
  // Has to stay below `dw_argument_dddw`, which is passed to it.
  assigned_list dw_maintenance{this, {27, 212, 4059, 768}, dw_argument_dddw, [this] { assign_selected(); }};
  category_filter dw_argument_assign_dddw{
      this, {14, 1008, 3600, 96}, [this](int category_id) { change_category(category_id); }};
  u_st st_2{this,
            {27, 1120, 3000, 68},
            "Unassigned Questions - Drag and Drop or Double Click questions to assign questions to an exam "};
  unassigned_list dw_unassigned{this, {27, 1188, 4059, 1060}, &st_pos, [this] { assign_selected(); }};
  // Coming after the list makes it a later sibling, which Qt stacks in front. The list gets its
  // address before it is built, so the list's constructor may only store the pointer.
  u_st st_pos{this, {}};

 private:
  void open() override;

  int change_exam(int exam_id);
  bool may_leave_exam();
  void change_category(int category_id);
  void assign_selected();
  int of_import();
  int of_export();
  void delete_rows(const QString& statement, const sql::arguments& values, const QString& failure_text);
};
