/*
 * Works an exam sheet through clicks, keys and menus, and reads back what its pages show. The
 * constructor opens the sheet in the current frame, so the program must be logged on by then.
 * Loading an exam comes first, and the steps on questions act on the start page. Message boxes
 * that a step brings up are announced to the scripted user before the click that causes them.
 */
#include "tests/support/exam_driver.h"

#include <QTextEdit>

#include "dravo/application/dravo_n_cst_appmanager.h"

exam_driver::exam_driver(scripted_user& user)
    : user_(user),
      sheet_(static_cast<w_dravo_standard_exam*>(
          gnv_app->iw_current_frame->opensheet(std::make_unique<w_dravo_standard_exam>()))) {
  settle();
}

void exam_driver::load(const QString& exam_name) {
  u_dw& catalogue = tab().tabpage_enquiry.dw_enquiry_list;
  act::click(catalogue, catalogue.findvalue("exam_name", exam_name), "exam_name");
}

void exam_driver::start(const QString& exam_name) {
  load(exam_name);
  go_to(page::start_exam);
}

void exam_driver::choose(int position) {
  act::click(start_page().dw_exam_answers, 1, QString("q%1").arg(position));
}

void exam_driver::choose_answer(bool right) {
  // With "Right" in third place the index is 2 and the position 3, so a wrong choice clicks 1;
  // with "Right" first, it clicks 2.
  const int right_position = static_cast<int>(answers().indexOf("Right")) + 1;
  const int wrong_position = right_position == 1 ? 2 : 1;
  choose(right ? right_position : wrong_position);
}

void exam_driver::answer(const QString& pattern) {
  for (int index = 0; index < pattern.size(); ++index) {
    // Next comes before each letter but the first: "+.-" answers question 1, passes over question
    // 2 and answers question 3, with two clicks on Next.
    if (index > 0) next();
    if (pattern[index] != u'.') choose_answer(pattern[index] == u'+');
  }
}

void exam_driver::write_note(const QString& text) {
  go_to(page::notes);
  act::type(text);
}

void exam_driver::grade() {
  // The boxes open inside the click, so both answers must be queued first, in the order the boxes
  // appear. An attempt already graded brings up only the second.
  if (!tab().of_getattempt().ib_exam_graded) user_.expect_message("grade the exam now", reply::yes);
  user_.expect_message("To start a new exam");
  act::click(start_page().cb_end);
}

void exam_driver::start_over() {
  act::menu("Clear");
  act::menu("Open");
}

void exam_driver::replay(int line) {
  go_to(page::history);
  act::double_click(history(), line, "exam_exam_name");
}

void exam_driver::retake(int line) {
  go_to(page::history);
  act::click(history(), line, "cb_retake");
}

QString exam_driver::question() const {
  const u_dw& questions = start_page().dw_exam_question;
  return questions.getitem(questions.getrow(), "question_desc").to_string();
}

QStringList exam_driver::answers() const {
  QStringList texts;
  // Only empty texts at the end are dropped, so an index in the list plus one is still the
  // position on the page.
  for (const char* name : {"q1", "q2", "q3", "q4"})
    texts << start_page().dw_exam_answers.getitem(1, name).to_string();
  while (!texts.isEmpty() && texts.last().isEmpty()) texts.removeLast();
  return texts;
}

QString exam_driver::note() const {
  return static_cast<QTextEdit*>(tab().tabpage_notes.rte_notes.focusProxy())->toPlainText();
}

QString exam_driver::enabled_pages() const {
  QString numbers;
  for (int index = 0; index < tab().bar().count(); ++index) {
    if (tab().bar().isTabEnabled(index)) numbers += QString::number(index + 1);
  }
  return numbers;
}
