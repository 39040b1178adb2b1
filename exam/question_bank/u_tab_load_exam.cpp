// The pages of the question bank, its search, and the commands that start over.
#include "exam/question_bank/u_tab_load_exam.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/question_bank/deletions.h"
#include "exam/question_bank/w_mt_load_exam.h"
#include "exam/question_bank/w_resp_delete_all.h"
#include "foundation/application/failure_notice.h"
#include "runtime/ui/dialogs.h"

u_tab_load_exam::u_tab_load_exam(w_mt_load_exam& sheet, int x, int y)
    : u_tab(&sheet, {x, y, design_width, design_height}), iw_parent(sheet) {
  // Both explanation views show the form's rows, so resetting or retrieving the form is enough to
  // change them as well.
  dw_exam_question.sharedata(dw_explanation);
  dw_exam_question.sharedata(dw_explanation_edit);
  for (u_dw* panel : {&dw_exam_answers, &dw_answer_display}) {
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFocusPolicy(Qt::NoFocus);
  }
  for (u_dw* tall : {&dw_exam_answers, &dw_explanation})
    tall->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  register_sizes();
}

void u_tab_load_exam::register_sizes() {
  const auto add = [this](resize_rule rule, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) inv_resize.of_register(control, rule);
  };
  // The buttons move by half of the added width and all of the added height: a tab 200 wider and
  // 100 taller shifts them 100 right and 100 down.
  constexpr resize_rule centred_at_bottom{.move_x = 50, .move_y = 100};
  add(resize_rules::scale_to_right, {&dw_arg, &gb_question, &dw_exam_question, &dw_answer_display});
  add(resize_rules::scale_to_right_and_bottom, {&dw_enquiry_list, &dw_exam_answers, &dw_explanation_edit,
                                                &dw_answer_edit, &dw_answer_imp_exp, &dw_explanation});
  add(resize_rules::fixed_to_bottom_and_scale_to_right, {&gb_control});
  add(centred_at_bottom,
      {&cb_back, &cb_next, &cb_back_edit, &cb_next_edit, &cb_back_preview, &cb_next_preview});
}

// Text still being typed is accepted on leaving a page, so that the pages sharing the row show it.
// The preview is prepared each time it is opened, as the question or its answers may have changed
// since.
int u_tab_load_exam::selectionchanging(int oldindex, int newindex) {
  if (oldindex == detail_page) dw_exam_question.accepttext();
  if (oldindex == explanation_page) dw_explanation_edit.accepttext();
  if (newindex == preview_page) of_set_explanation();
  return allow;
}

// Which commands are valid depends on the selected page, so the menu is brought up to date.
void u_tab_load_exam::selectionchanged(int, int) { iw_parent.ue_menuchange(); }

// A page that is closed while it shows would go on showing another question.
void u_tab_load_exam::of_enable_question_pages(bool enabled) {
  if (!enabled) selecttab(enquiry_page);
  for (ui::tabpage* each : {&tabpage_detail, &tabpage_explantion_edit, &tabpage_answer, &tabpage_preview}) {
    each->setEnabled(enabled);
  }
}

// Calls accepttext() directly, because the criteria's pfc_accepttext() does nothing. The pages
// follow the list even when the search finds nothing or fails. Finding no rows still counts as
// success.
int u_tab_load_exam::ue_retrieve() {
  if (dw_arg.accepttext() != success || !of_may_leave_question()) return failure;
  const int found = search();
  of_follow_list();
  if (found == 0) messagebox(gnv_app->iapp_object.displayname, "No rows retrieved.");
  return found == failure ? failure : success;
}

// The same criteria go to the list and then to the form. If the list gets no rows or fails, the
// form is not read; otherwise the result is the form's count, which leaves out questions without a
// category.
int u_tab_load_exam::search() {
  const int listed =
      of_retrieve_questions(dw_enquiry_list, dw_arg.of_restrict(d_mt_load_exam_question_list.select));
  if (listed <= 0) return listed;
  return of_retrieve_questions(dw_exam_question, dw_arg.of_restrict(d_mt_load_exam_question_detail.select));
}

int u_tab_load_exam::of_retrieve_questions(u_dw& questions, const QString& select) {
  const ui::busy_pointer busy;
  questions.setsqlselect(select);
  const int count = questions.retrieve();
  if (count == failure)
    post_failure_notice(gnv_app->iapp_object.displayname, "Error in retrieving questions.");
  return count;
}

// The explanation views need no reset of their own, as they share the form's rows. Closing the
// question pages also returns to the Enquiry page.
void u_tab_load_exam::ue_reset() {
  dw_arg.of_clear();
  for (u_dw* each : std::initializer_list<u_dw*>{&dw_enquiry_list, &dw_exam_question, &dw_exam_answers,
                                                 &dw_answer_edit, &dw_answer_imp_exp}) {
    each->reset();
  }
  of_enable_question_pages(false);
}

void u_tab_load_exam::ue_new() {
  if (selectedtab() == enquiry_page) {
    // Everything is cleared first so that the new question is the form's only row;
    // question_form::pfc_preupdate relies on finding it in row 1. Only the detail page is opened,
    // since the question has no id yet.
    ue_reset();
    dw_exam_question.insertrow();
    tabpage_detail.setEnabled(true);
    selecttab(detail_page);
  } else if (selectedtab() == answer_page) {
    const int row = dw_answer_edit.pfc_addrow();
    if (row > 0) dw_answer_edit.of_focusitem(row, "answer_order");
  }
}

// The sheet is reset before the dialog opens, so no page still shows rows that are about to be
// deleted. A result other than these two deletes nothing. The delete functions report their own
// failures.
void u_tab_load_exam::ue_deleteall() {
  if (!iw_parent.of_confirm_reset("Delete All")) return;
  iw_parent.pfc_reset();
  w_resp_delete_all dialog;
  dialog.open_modal();
  if (dialog.result() == w_resp_delete_all::all_questions) delete_all_questions();
  if (dialog.result() == w_resp_delete_all::all_answers) delete_all_answers();
}
