// How the exam engine answers its sheet and hands over from page to page.
#include "exam/engine/u_tab_exam.h"

#include "exam/pages/page_style.h"
#include "foundation/windows/w_master.h"
#include "runtime/core/events.h"

u_tab_exam::u_tab_exam(QWidget* parent) : u_tab(parent, exam_engine::designed_tab) {
  of_set_save_scope(false);
}

void u_tab_exam::ue_new() {
  ib_new_exam = true;
  tabpage_exam.dw_exam_detail.of_start_new();
  tabpage_exam.setEnabled(true);
  of_disable_attempt_pages();
  selecttab(exam_options);
  tabpage_exam.dw_exam_detail.of_focusitem(1, "exam_name");
}

void u_tab_exam::ue_reset() {
  of_reset();
  selecttab(enquiry);
  tabpage_enquiry.dw_arg.setFocus();
}

// Lines deleted from the history are left alone: they go at the next save.
void u_tab_exam::of_reset() {
  attempt_ = {};
  ib_new_exam = false;
  tabpage_enquiry.of_reset();
  tabpage_exam.dw_exam_detail.reset();
  tabpage_start.of_reset();
  tabpage_notes.of_show_note({});
  tabpage_review.of_reset();
  of_set_graded(false);

  tabpage_enquiry.setEnabled(true);
  tabpage_exam.setEnabled(false);
  of_disable_attempt_pages();
}

void u_tab_exam::of_disable_attempt_pages() {
  for (QWidget* each : std::initializer_list<QWidget*>{&tabpage_start, &tabpage_notes, &tabpage_answer,
                                                       &tabpage_review, &tabpage_grade, &tabpage_history}) {
    each->setEnabled(false);
  }
}

// A save covers either the exam's definition or the attempt, never both.
void u_tab_exam::of_set_save_scope(bool definition) {
  tabpage_exam.dw_exam_detail.of_setupdateable(definition);
  tabpage_review.dw_exam_results.of_setupdateable(!definition);
  tabpage_start.dw_note.of_setupdateable(!definition);
}

void u_tab_exam::ue_preclose() {
  of_set_save_scope(ib_new_exam);
  ib_close_event = true;
}

void u_tab_exam::ue_closecancelled() {
  ib_close_event = false;
  of_set_save_scope(selectedtab() == exam_options);
  if (selectedtab() == review) tabpage_review.ue_set_filter();
}

bool u_tab_exam::of_updatespending() const {
  const u_dw& definition = tabpage_exam.dw_exam_detail;
  return of_attempt_unsaved() || (definition.of_isupdateable() && definition.has_pending_changes()) ||
         (ib_close_event && tabpage_history.dw_exam_history.has_pending_changes());
}

int u_tab_exam::selectionchanging(int oldindex, int newindex) {
  const bool starting = newindex == start_exam && (oldindex == enquiry || oldindex == exam_options);
  if (oldindex == exam_options && !of_settle_new_exam()) return refuse;
  if (starting && of_generate_key() != success) return refuse;

  of_set_save_scope(newindex == exam_options);
  if (starting || oldindex == exam_options) of_set_exam_options();
  if (oldindex == notes) tabpage_notes.of_check_note();
  if (oldindex == review) tabpage_review.of_get_filter();

  if (newindex == start_exam) of_enter_start_page(oldindex);
  if (newindex == answer) of_set_explanation();
  if (newindex == review) tabpage_review.of_set_filter();
  return allow;
}

// The Enquiry page is disabled only now that it has handed on the focus.
void u_tab_exam::selectionchanged(int, int newindex) {
  if (newindex == start_exam) tabpage_enquiry.setEnabled(false);
  Q_EMIT page_changed();
}

// Has a new exam saved or dropped. False when it is to stay on the page.
bool u_tab_exam::of_settle_new_exam() {
  if (!ib_new_exam) return true;
  const int choice = messagebox(exam_engine::program_name(), "Do you want to save changes?\r\n",
                                box_icon::exclamation, box_buttons::yes_no_cancel);
  if (choice == reply::yes) return of_getparentwindow()->pfc_save() >= 0;
  if (choice != reply::no) return false;

  ib_new_exam = false;
  tabpage_exam.dw_exam_detail.reset();
  tabpage_enquiry.dw_enquiry_list.of_load_current();
  tabpage_exam.setEnabled(tabpage_exam.dw_exam_detail.rowcount() > 0);
  return true;
}

void u_tab_exam::of_enter_start_page(int oldindex) {
  attempt_.ib_exam_started = true;
  of_set_question_title();
  tabpage_notes.setEnabled(true);
  tabpage_review.setEnabled(true);
  tabpage_answer.setEnabled(!options_.is_disable_answers_tab);
  // Posted, since the move may end the exam and choose another page.
  if (oldindex == answer && std::exchange(attempt_.ib_move_to_next_row, false)) {
    post(this, [this] { of_advance(); });
  }
}
