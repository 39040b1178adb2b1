#pragma once

#include "exam/engine/w_dravo_standard_exam.h"
#include "tests/support/app_test.h"
#include "tests/support/exam_fixtures.h"

// Takes exams as a user does, by clicks and keys on a real exam sheet. It expects the message boxes that
// its own steps bring up.
class exam_driver {
 public:
  using page = u_tab_exam::page;

  // Opens a sheet in the running program's frame.
  explicit exam_driver(scripted_user& user);

  bool is_open() const { return !sheet_.isNull(); }
  u_tab_exam& tab() const { return sheet_->tab_exam; }
  exam_engine::start_page& start_page() const { return tab().tabpage_start; }
  u_dw& options() const { return tab().tabpage_exam.dw_exam_detail; }
  u_dw& results() const { return tab().tabpage_review.dw_exam_results; }
  u_dw& history() const { return tab().tabpage_history.dw_exam_history; }

  void go_to(page wanted) { act::select_page(tab(), wanted); }
  // From the Enquiry page. `start` goes on to the first question.
  void load(const QString& exam_name = exam_plan().name);
  void start(const QString& exam_name = exam_plan().name);

  // Clicks the text of an answer; 1 is A.
  void choose(int position);
  // The right answer of a question of `add_exam`, or the first that is wrong.
  void choose_answer(bool right);
  void next() { act::click(start_page().cb_next); }
  void back() { act::click(start_page().cb_back); }
  // Answers a question for each letter, "+" rightly, "-" wrongly and "." not at all, with Next between
  // them, and stays on the last. For an exam that does not bring up the Answer page.
  void answer(const QString& pattern);
  // Types a note on the question on display, and stays on the Notes page.
  void write_note(const QString& text);

  // Presses Grade Exam.
  void grade();
  // File > Clear, then File > Open, with nothing unsaved.
  void start_over();
  // These take a line of the Exam History page, and go there first.
  void replay(int line);
  void retake(int line);

  QString title() const { return start_page().gb_question.title(); }
  QString question() const;
  QStringList answers() const;
  int chosen() const { return start_page().dw_exam_answers.getitem(1, "display_answer_rb").to_int(); }
  QString note() const;
  QString score_bar() const { return start_page().uo_status.text(); }
  QString verdict() const { return tab().tabpage_grade.st_pass_display.text(); }
  // The numbers of the pages that can be chosen, as in "123".
  QString enabled_pages() const;

 private:
  scripted_user& user_;
  QPointer<w_dravo_standard_exam> sheet_;
};
