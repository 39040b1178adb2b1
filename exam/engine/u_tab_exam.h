#pragma once

#include "dravo/help/n_help_tutorial.h"
#include "exam/engine/attempt.h"
#include "exam/engine/exam_options.h"
#include "exam/pages/answer_page.h"
#include "exam/pages/enquiry_page.h"
#include "exam/pages/grade_page.h"
#include "exam/pages/history_page.h"
#include "exam/pages/notes_page.h"
#include "exam/pages/options_page.h"
#include "exam/pages/review_page.h"
#include "exam/pages/start_page.h"
#include "foundation/controls/u_tab.h"

// The exam engine. Each page looks after its own controls; whatever spans pages is done here.
//
// A position is a question's place in the attempt, from 1. Row k of the question list and row k of the
// result list both belong to position k: results are only ever appended, and the Review page's filter is
// lifted before one is addressed. The results reach the database at grading, or when the sheet closes.
// Nothing of a graded attempt is recorded or written again.
class u_tab_exam : public u_tab {
  Q_OBJECT

 public:
  enum page { enquiry = 1, exam_options, start_exam, notes, answer, review, grade, history };

  explicit u_tab_exam(QWidget* parent);

  const exam_engine::attempt& of_getattempt() const { return attempt_; }

  // The sheet's commands and the changes of page: u_tab_exam.cpp
  void ue_new();
  int ue_retrieve() { return tabpage_enquiry.of_retrieve(); }
  void ue_reset();
  Q_INVOKABLE void ue_tutorial() { invo_tutorial.of_open_tutorial(this); }
  void ue_preclose();
  void ue_closecancelled();
  // Whether a Clear, or the close that has begun, would lose something.
  bool of_updatespending() const;

  bool of_newvalid() const { return selectedtab() == enquiry; }
  bool of_retrievevalid() const { return selectedtab() == enquiry; }
  bool of_savevalid() const { return selectedtab() == exam_options; }
  bool of_deletevalid() const { return selectedtab() == enquiry || selectedtab() == history; }
  bool of_reviewvalid() const { return selectedtab() == start_exam; }
  bool of_notesvalid() const { return selectedtab() == start_exam; }

  // The exam and its options: u_tab_exam_loading.cpp
  void of_load_exam(int exam_id);
  void of_exam_saved();
  void of_set_exam_defaults() { of_apply_preset(exam_engine::preset::learn_mode); }
  void of_set_exam_mode() { of_apply_preset(exam_engine::preset::exam_mode); }
  void of_set_random_questions(bool random);
  void of_set_random_answers(bool random);
  int of_questions_available() const { return tabpage_start.dw_exam_question.rowcount(); }

  // From question to question: u_tab_exam_taking.cpp
  void of_move_to_next_row();
  void of_move_to_prior_row();
  void of_goto_row(int position);

  // Recording and grading: u_tab_exam_results.cpp
  void of_end_exam();
  bool of_close_record_due() const { return ib_close_event && of_attempt_unsaved(); }
  void of_record_at_close();

  // Stored attempts: u_tab_exam_history.cpp
  void of_get_exam(const exam_engine::stored_attempt& stored);
  void of_retake_exam();

  exam_engine::enquiry_page tabpage_enquiry{*this};
  exam_engine::options_page tabpage_exam{*this};
  exam_engine::start_page tabpage_start{*this};
  exam_engine::notes_page tabpage_notes{*this};
  exam_engine::answer_page tabpage_answer{*this};
  exam_engine::review_page tabpage_review{*this};
  exam_engine::grade_page tabpage_grade{*this};
  exam_engine::history_page tabpage_history{*this};

 Q_SIGNALS:
  void page_changed();

 private:
  int selectionchanging(int oldindex, int newindex) override;
  void selectionchanged(int oldindex, int newindex) override;
  bool of_settle_new_exam();
  void of_enter_start_page(int oldindex);
  void of_set_save_scope(bool definition);
  void of_disable_attempt_pages();
  void of_reset();

  void of_set_exam_options();
  void of_apply_preset(exam_engine::preset mode);
  int of_load_questions();
  int of_seed_if(bool random) const { return random ? attempt_.il_exam_seed_temp : 0; }

  int of_position() const { return tabpage_start.dw_exam_question.getrow(); }
  void of_advance();
  void of_set_question(int position);
  void of_set_question_title();
  void of_set_status_bar();
  void of_set_explanation();

  int of_generate_key();
  bool of_attempt_unsaved() const;
  exam_engine::judgement of_set_result();
  void of_get_result();
  void of_add_results_up_to(int position);
  void of_pad_exam();
  int of_grade_exam(bool ab_save);
  void of_set_graded(bool graded);
  std::optional<int> of_pass_mark() const;

  exam_engine::attempt attempt_;
  exam_engine::exam_options options_;
  bool ib_new_exam = false;  // the Exam Options page holds an exam that is not saved yet
  bool ib_close_event = false;
  n_help_tutorial invo_tutorial;
};
