/*
 * Works through the question pages as a user would and compares the list, the form, the answers
 * and the database after each step. The pages have to stay on one question while the user
 * searches, moves, adds, saves or deletes. Failures are injected into saves and deletions to check
 * that a transaction is undone as a whole, with the row counts of three tables as the measure.
 * Messages and dialogs are queued before the command that raises them.
 */
#include "bank_test.h"
#include "exam/question_bank/w_resp_delete_all.h"

namespace {

using testing::ElementsAre;

class questions : public bank_test {
 protected:
  // The check box is given as a function because the dialog does not exist until the command opens
  // it. Confirmations must be queued by the caller beforehand.
  void delete_all(QCheckBox& (*box)(w_resp_delete_all&)) {
    user.expect_dialog<w_resp_delete_all>([box](w_resp_delete_all& dialog) {
      act::click(box(dialog));
      act::click(dialog.cb_ok);
    });
    act::menu("Delete All");
  }

  // With the shipped data this is 20, 80 and 20. Comparing all three shows a deletion that was
  // only partly undone.
  std::tuple<int, int, int> stored() {
    return {db.count("question"), db.count("answer"), db.count("exam_question")};
  }
};
ON_BOTH_ENGINES(questions);

class question_pages : public questions {};
ON_EMBEDDED_ENGINE(question_pages);

TEST_P(question_pages, each_page_offers_its_commands) {
  const std::pair<page, QString> cases[] = {
      {page::enquiry_page, "New,Open,Save,Delete,Import File,Export File,Delete All,Clear"},
      {page::detail_page, "Save,Delete All,Clear"},
      {page::explanation_page, "Save,Delete All,Clear"},
      {page::answer_page, "New,Save,Delete,Import File,Export File,Delete All,Clear"},
      {page::preview_page, "Delete All,Clear"},
  };
  for (const auto& [shown, expected] : cases) {
    turn_to(shown);
    // Captions that the menu does not offer are removed, and the rest keep this order, which the
    // expected texts follow. Search is in none of them, so it must be missing from each page.
    QStringList offered{"New",         "Open",       "Save",  "Delete", "Import File",
                        "Export File", "Delete All", "Clear", "Search"};
    offered.removeIf([](const QString& caption) { return !act::menu_offers(caption); });
    EXPECT_EQ(offered.join(u','), expected);
  }
  act::menu("Clear");
  EXPECT_EQ(std::tuple(open_pages(), tab().selectedtab(), list().rowcount()), std::tuple("1", 1, 0));
  EXPECT_TRUE(act::menu_offers("Open"));
}

TEST_P(questions, a_search_narrows_all_pages_and_does_not_pile_up) {
  EXPECT_EQ(list().rowcount(), shipped_questions);
  act::click(list(), 2, "question_desc");
  EXPECT_FALSE(list().editor());

  act::pick(tab().dw_arg, 1, "category_id", "Encryption");
  // Choosing a criterion empties the list at once, so old results do not stand beside new
  // criteria. Open then reads the matching questions.
  EXPECT_EQ(list().rowcount(), 0);
  act::menu("Open");
  EXPECT_EQ(list().rowcount(), db.count("question", "category_id = 3"));
  EXPECT_EQ(act::shown(form(), "question_id"), act::shown(list(), "question_id"));
  EXPECT_EQ(previewed_answer(), "B)Her public key");

  turn_to(page::enquiry_page);
  act::type_into(tab().dw_arg, 1, "question_id", "2");
  // Both criteria apply together, and question 2 is not about encryption.
  user.expect_message("No rows retrieved.");
  act::menu("Open");
  // Scams has to replace Encryption. If the criteria piled up, question 2 would still not be
  // found.
  act::pick(tab().dw_arg, 1, "category_id", "Scams");
  act::menu("Open");
  EXPECT_THAT(act::shown(list(), "question_id"), ElementsAre("2"));
  EXPECT_EQ(answers().getitem(1, "question_id"), 2);
}

TEST_P(question_pages, back_and_next_keep_all_pages_on_one_question) {
  turn_to(page::detail_page);
  // There is nothing before the first question, so this must leave the row at 1.
  act::click(tab().cb_back);
  // The entry is not a number, so the first click on Next is refused and the row stays at 1. The
  // second click goes on to question 2.
  act::type_into(form(), 1, "no_of_answers", "many");
  user.expect_message("not a valid entry");
  act::click(tab().cb_next);
  EXPECT_EQ(list().getrow(), 1);

  act::click(tab().cb_next);
  turn_to(page::explanation_page);
  act::type_into(tab().dw_explanation_edit, 2, "explanation", "Typed, not left");
  // This button leaves the field as well as the question, so the text just typed must be kept for
  // question 2. With the Next button of the preview, the pages then reach question 4.
  act::click(tab().cb_next_edit);
  turn_to(page::preview_page);
  act::click(tab().cb_next_preview);
  EXPECT_EQ(tab().dw_answer_display.getitem(1, "correct_answer_text"), "Her public key");
  for (const u_dw* each :
       std::initializer_list<u_dw*>{&form(), &tab().dw_explanation, &tab().dw_explanation_edit}) {
    EXPECT_EQ(each->getitem(each->getrow(), "question_id"), 4);
  }
  EXPECT_EQ(sheet->pfc_save(), success);
  EXPECT_EQ(db.value("SELECT explanation FROM question WHERE question_id = 2"), "Typed, not left");
  // The list holds its own copy of the question, which has to follow the save.
  EXPECT_EQ(list().getitem(2, "explanation"), "Typed, not left");
}

TEST_P(question_pages, a_question_without_a_category_closes_the_other_pages) {
  // Category 99 does not exist. Question 1 therefore closes the other pages, question 2 opens
  // them, and going on to question 3 closes them again and returns to the first page.
  db.execute("UPDATE question SET category_id = 99 WHERE question_id IN (1, 3)");
  act::menu("Open");
  EXPECT_EQ(open_pages(), "1");
  act::click(list(), 2, "question_desc");
  EXPECT_EQ(open_pages(), "12345");
  turn_to(page::detail_page);
  act::click(tab().cb_next);
  EXPECT_EQ(std::tuple(open_pages(), tab().selectedtab()), std::tuple("1", 1));
}

TEST_P(questions, a_new_question_is_checked_stored_once_and_opens_its_pages) {
  user.expect_file_dialog(std::nullopt);  // which brings the list into the save
  act::menu("Import File");
  act::menu("New");
  // A question that is not stored yet has no answers or preview to show, so just the detail page
  // opens beside the list.
  EXPECT_EQ(std::tuple(open_pages(), tab().selectedtab()), std::tuple("12", 2));
  act::type_into(form(), 1, "question_desc", "Why?");
  user.expect_message("Catergory field must be entered.");
  act::menu("Save");
  EXPECT_EQ(form().getcolumnname(), "category_id");

  act::pick(form(), 1, "category_id", "Scams");
  fail_once("COMMIT");
  user.expect_message("could not be saved");
  act::menu("Save");
  // The failed commit must take back the id as well. The question then still counts as new, and
  // the next save stores it once, as 21.
  EXPECT_EQ(form().of_question_id(), std::nullopt);
  act::menu("Save");
  EXPECT_EQ(std::tuple(open_pages(), tab().selectedtab()), std::tuple("12345", 2));
  EXPECT_EQ(tab().dw_explanation.getitem(1, "c_category"), "21 - Scams and Phishing");
  EXPECT_EQ(previewed_answer(), "");

  turn_to(page::detail_page);
  act::type_into(form(), 1, "question_desc", "Why not?");
  act::menu("Save");
  EXPECT_THAT(act::shown(list(), "question_desc"), ElementsAre("Why not?"));
  EXPECT_THAT(db.rows("SELECT question_id, question_desc, no_of_answers, display_type, category_id "
                      "FROM question WHERE question_id > 20"),
              ElementsAre(sql::row{21, "Why not?", 1, 1, 2}));
  EXPECT_EQ(sheet->pfc_save(), no_action);
}

TEST_P(question_pages, a_refused_save_goes_to_the_question_at_fault_but_drops_no_answers_unasked) {
  turn_to(page::detail_page);
  act::type_into(form(), 1, "no_of_answers", "");
  // Moving on is allowed with the field empty. The fault in question 1 shows up at the save, when
  // question 2 is current and has unsaved answers.
  act::click(tab().cb_next);
  turn_to(page::answer_page);
  act::type_into(answers(), 1, "answer_desc", "Unsaved");

  // Going back to question 1 would drop the answers of question 2, so the user is asked first. Yes
  // tries the save again, which fails for the same reason, and the answers stay.
  user.expect_message("No Of Answers field must be entered.");
  user.expect_message("do you wish to save?", reply::yes);
  user.expect_message("No Of Answers field must be entered.");
  act::menu("Save");
  EXPECT_EQ(answers().getitem(1, "answer_desc"), "Unsaved");

  user.expect_message("No Of Answers field must be entered.");
  // With No the answers may go, and the pages move to the question at fault.
  user.expect_message("do you wish to save?", reply::no);
  act::menu("Save");
  EXPECT_EQ(std::tuple(tab().selectedtab(), list().getrow(), form().getrow(), tab().dw_explanation.getrow()),
            std::tuple(2, 1, 1, 1));
}

TEST_P(questions, delete_removes_the_question_with_its_answers_and_places_or_nothing) {
  act::click(list(), 3, "question_desc");
  // The steps of a deletion, in order. A fault in a later one must undo those before it, so the
  // list and the three counts stay as they were and no transaction is left open.
  const std::pair<const char*, const char*> faults[] = {{"DELETE FROM answer", "from answer for question."},
                                                        {"DELETE FROM question", "from question."},
                                                        {"COMMIT", "could not be completed"}};
  for (const auto& [statement, message] : faults) {
    fail_once(statement);
    user.expect_message(message);
    act::menu("Delete");
    EXPECT_FALSE(SQLCA->in_transaction());
    EXPECT_EQ(list().rowcount(), shipped_questions);
    EXPECT_EQ(stored(), std::tuple(20, 80, 20));
  }

  turn_to(page::answer_page);
  // This change belongs to the question about to be deleted, so no message about saving is
  // expected.
  act::type_into(answers(), 1, "answer_desc", "Goes with its question");
  turn_to(page::enquiry_page);
  act::menu("Delete");
  // One question, its four answers and its place in the exam are gone.
  EXPECT_EQ(stored(), std::tuple(19, 76, 19));
  EXPECT_EQ(db.count("question", "question_id = 3"), 0);
  // Row 3 stays current and now holds question 4, and the form and answers have followed.
  EXPECT_EQ(std::tuple(list().getrow(), form().of_question_id(), answers().getitem(1, "question_id")),
            std::tuple(3, 4, 4));
  EXPECT_EQ(sheet->pfc_save(), no_action);

  act::type_into(tab().dw_arg, 1, "question_id", "7");
  act::menu("Open");
  act::menu("Delete");
  // The only question found has been deleted, so the other pages close and a further Delete has no
  // row to work on.
  EXPECT_EQ(open_pages(), "1");
  user.expect_message("Select a row for deletion.");
  act::menu("Delete");
}

TEST_P(questions, delete_all_empties_what_was_chosen_or_nothing) {
  // The box for questions stands for everything, as answers and exam places go with them.
  const auto everything = [](w_resp_delete_all& dialog) -> QCheckBox& { return dialog.cbx_question; };
  for (const auto& [statement, message] : {std::pair("DELETE FROM question", "deleting from question."),
                                           std::pair("COMMIT", "could not be completed")}) {
    fail_once(statement);
    user.expect_message("This will also delete the exam matrix!", reply::yes);
    user.expect_message(message);
    delete_all(everything);
    EXPECT_FALSE(SQLCA->in_transaction());
    EXPECT_EQ(stored(), std::tuple(20, 80, 20));
  }
  user.expect_message("delete all answers from", reply::yes);
  delete_all([](w_resp_delete_all& dialog) -> QCheckBox& { return dialog.cbx_answer; });
  // Deleting the answers alone leaves the questions and their exam places.
  EXPECT_EQ(stored(), std::tuple(20, 0, 20));
  user.expect_message("all questions and answers", reply::yes);
  delete_all(everything);
  EXPECT_EQ(stored(), std::tuple(0, 0, 0));
}

TEST_P(question_pages, delete_all_asks_before_it_drops_unsaved_changes) {
  turn_to(page::detail_page);
  act::type_into(form(), 1, "question_desc", "Reworded, not saved");
  // Escape refuses, so the command ends before its dialog opens, and the page and the typed text
  // stay.
  user.expect_real_message("Your unsaved changes will be discarded.", Qt::Key_Escape);
  act::menu("Delete All");
  EXPECT_EQ(user.messages.back().title, "Delete All");
  EXPECT_EQ(std::tuple(tab().selectedtab(), open_pages(), form().getitem(1, "question_desc")),
            std::tuple(2, "12345", "Reworded, not saved"));

  user.expect_real_message("Your unsaved changes will be discarded.", Qt::Key_Return);
  // The changes are discarded before this dialog opens, so cancelling it does not bring them back:
  // the list is empty and there is nothing to save. The stored questions are untouched.
  user.expect_dialog<w_resp_delete_all>([](w_resp_delete_all& dialog) { act::click(dialog.cb_cancel); });
  act::menu("Delete All");
  EXPECT_EQ(std::tuple(tab().selectedtab(), list().rowcount(), sheet->pfc_save()),
            std::tuple(1, 0, no_action));
  EXPECT_EQ(stored(), std::tuple(20, 80, 20));
  EXPECT_EQ(db.count("question", "question_desc LIKE 'Reworded%'"), 0);
}

TEST_P(question_pages, the_delete_all_dialog_needs_a_confirmed_choice) {
  // The messages are queued in the order in which the clicks below raise them.
  user.expect_message("No option has been selcted!");
  user.expect_message("Are you sure", reply::no);
  user.expect_dialog<w_resp_delete_all>([](w_resp_delete_all& dialog) {
    act::click(dialog.cbx_answer);
    act::click(dialog.cbx_question);
    // Ticking questions and taking the tick off again clears the answers box too, which is why the
    // first OK finds no option chosen.
    act::click(dialog.cbx_question);
    act::click(dialog.cb_ok);
    act::click(dialog.cbx_question);
    // Questions cannot go without their answers, so that box is ticked and locked.
    EXPECT_TRUE(dialog.cbx_answer.isChecked() && !dialog.cbx_answer.isEnabled());
    act::click(dialog.cb_ok);
    EXPECT_TRUE(dialog.is_open());
    // Refusing the confirmation leaves the dialog open, so it has to be closed here for the menu
    // command to return.
    dialog.close();
  });
  act::menu("Delete All");
  EXPECT_EQ(stored(), std::tuple(20, 80, 20));
}

}  // namespace
