#pragma once

#include "exam/question_bank/answer_controls.h"
#include "exam/question_bank/d_answers.h"
#include "exam/question_bank/d_questions.h"
#include "exam/question_bank/enquiry_controls.h"
#include "exam/question_bank/question_controls.h"
#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_tab.h"

class w_mt_load_exam;

// The five pages of the question bank. The question list leads: the question form follows its current row,
// and the answers follow the form. The other pages are open only while the form holds the list's question.
class u_tab_load_exam : public u_tab {
  Q_OBJECT

 public:
  enum page { enquiry_page = 1, detail_page, explanation_page, answer_page, preview_page };

  // The size that the pages are laid out for.
  static constexpr int design_width = 3442;
  static constexpr int design_height = 1684;

  u_tab_load_exam(w_mt_load_exam& sheet, int x, int y);

  // The commands. New, Import File and Export File mean questions on the Enquiry page, and answers on the
  // Answer page.
  Q_INVOKABLE int ue_retrieve();
  Q_INVOKABLE void ue_new();
  Q_INVOKABLE void ue_getfile();
  Q_INVOKABLE void ue_exportfile();
  Q_INVOKABLE void ue_deleteall();
  void ue_reset();

  bool of_newvalid() const { return selectedtab() == enquiry_page || selectedtab() == answer_page; }
  bool of_savevalid() const { return selectedtab() != preview_page; }
  bool of_retrievevalid() const { return selectedtab() == enquiry_page; }
  bool of_deletevalid() const { return of_newvalid(); }
  bool of_getfilevalid() const { return of_newvalid(); }
  bool of_exportfilevalid() const { return of_newvalid(); }

  // Accepts what is being typed, and has the user save or give up unsaved answers. False means stay.
  bool of_may_leave_question();
  void of_follow_list();
  void of_go_to_question(const scalar& question_id);
  void of_enable_question_pages(bool enabled);

  // These read the answers of the form's question anew; the second follows the list first.
  void of_retrieve_answers();
  void of_refresh_pages();

  // Gives the number of rows, or `failure` once the user has been told.
  static int of_retrieve_questions(u_dw& questions, const QString& select);

  int selectionchanging(int oldindex, int newindex) override;
  void selectionchanged(int oldindex, int newindex) override;

  ui::tabpage tabpage_enquiry{*this, "Enquiry"};
  criteria_form dw_arg{*this, tabpage_enquiry, {28, 20, 3368, 96}};
  question_list dw_enquiry_list{*this, tabpage_enquiry, {28, 136, 3368, 1408}};

  ui::tabpage tabpage_detail{*this, "Question Detail", false};
  u_gb gb_question{&tabpage_detail, {28, 0, 3368, 480}};
  question_form dw_exam_question{*this, tabpage_detail, {56, 56, 3322, 400}};
  u_dw dw_exam_answers{&tabpage_detail, {28, 504, 3368, 860}, d_mt_load_exam_answer};
  u_gb gb_control{&tabpage_detail, {28, 1364, 3368, 184}};
  u_cb cb_back{&tabpage_detail, back_place, "<  Bac&k ", [this] { of_step(-1); }};
  u_cb cb_next{&tabpage_detail, next_place, " &Next  >", [this] { of_step(1); }};

  ui::tabpage tabpage_explantion_edit{*this, "Explanation", false};
  explanation_editor dw_explanation_edit{tabpage_explantion_edit, {14, 28, 3396, 1360}};
  u_cb cb_back_edit{&tabpage_explantion_edit, back_place, "< Bac&k ", [this] { of_step(-1); }};
  u_cb cb_next_edit{&tabpage_explantion_edit, next_place, " &Next >", [this] { of_step(1); }};

  ui::tabpage tabpage_answer{*this, "Answer", false};
  answer_grid dw_answer_edit{*this, tabpage_answer, {28, 28, 3368, 1516}};
  answer_file_grid dw_answer_imp_exp{*this, tabpage_answer, {28, 28, 3368, 1516}};

  ui::tabpage tabpage_preview{*this, "Preview", false};
  u_dw dw_answer_display{&tabpage_preview, {28, 28, 3368, 228}, d_mt_load_exam_explanation_ans};
  u_dw dw_explanation{&tabpage_preview, {32, 288, 3364, 1100}, d_mt_load_exam_preview};
  u_cb cb_back_preview{&tabpage_preview, back_place, "< Bac&k ", [this] { of_step(-1); }};
  u_cb cb_next_preview{&tabpage_preview, next_place, " &Next >", [this] { of_step(1); }};

 private:
  static constexpr box back_place{1330, 1424, u_cb::standard_width, u_cb::standard_height};
  static constexpr box next_place{1742, 1424, u_cb::standard_width, u_cb::standard_height};

  // The pages and the commands: u_tab_load_exam.cpp
  void register_sizes();
  int search();

  // The current question: u_tab_load_exam_question.cpp
  void of_step(int rows);
  bool of_set_question(const scalar& question_id);
  void of_set_answers(int question_id);
  void of_set_explanation();

  // The files: u_tab_load_exam_files.cpp
  void of_get_file_questions();
  void of_get_file_answer();
  void of_export_file_question();
  void of_export_file_answer();

  w_mt_load_exam& iw_parent;
  bool asking_to_leave_ = false;
};
