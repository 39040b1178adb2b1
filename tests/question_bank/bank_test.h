#pragma once

#include "exam/question_bank/w_mt_load_exam.h"
#include "tests/support/app_test.h"

// The question bank, open on the questions that come with the database: 1 to 20, each with four answers,
// one of them correct, and a place in exam 1.
class bank_test : public app_test {
 protected:
  using page = u_tab_load_exam::page;

  static constexpr int shipped_questions = 20;
  static constexpr int shipped_answers = 80;

  void SetUp() override {
    log_on();
    ASSERT_EQ(frame().of_open("w_mt_load_exam"), success);
    settle();
    sheet = static_cast<w_mt_load_exam*>(frame().getactivesheet());
  }

  u_tab_load_exam& tab() const { return sheet->tab_exam; }
  question_list& list() const { return tab().dw_enquiry_list; }
  question_form& form() const { return tab().dw_exam_question; }
  answer_grid& answers() const { return tab().dw_answer_edit; }

  void turn_to(page wanted) const { act::select_page(tab(), wanted); }

  // The numbers of the pages that the user can turn to, as in "12".
  QString open_pages() const {
    QString numbers;
    for (int index = 0; index < tab().bar().count(); ++index) {
      if (tab().bar().isTabEnabled(index)) numbers += QString::number(index + 1);
    }
    return numbers;
  }

  // What the Preview page gives as the correct answer.
  QString previewed_answer() const {
    turn_to(page::preview_page);
    const u_dw& panel = tab().dw_answer_display;
    return panel.getitem(1, "c_correct_letter").to_string() +
           panel.getitem(1, "correct_answer_text").to_string();
  }

  QPointer<w_mt_load_exam> sheet;
};
