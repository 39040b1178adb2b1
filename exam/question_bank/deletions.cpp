/*
 * Deletes one question or whole tables by running one DELETE per table in the order given, then
 * ending the transaction. The first error ends it as failed and skips the remaining tables.
 */
#include "exam/question_bank/deletions.h"

#include "foundation/application/n_tr.h"
#include "runtime/core/results.h"
#include "runtime/ui/dialogs.h"

namespace {

int delete_from(const QStringList& tables, std::optional<int> question_id = {}) {
  const ui::busy_pointer busy;
  for (const QString& table : tables) {
    const QString statement = "DELETE FROM " + table;
    const int result = question_id ? SQLCA->execute(statement + " WHERE question_id = ?", {*question_id})
                                   : SQLCA->execute(statement);
    // Only an error stops the run, so a question without answers is still deleted.
    if (result != sql::error) continue;
    const bool dependent = question_id && table != "question";
    return SQLCA->of_endtran(
        false, "", "Error encountered when deleting from " + table + (dependent ? " for question." : "."));
  }
  return SQLCA->of_endtran(true, "Delete", "The deletion could not be completed.");
}

}  // namespace

// The rows that name the question go before the question itself.
int delete_question(int question_id) {
  return delete_from({"exam_question", "answer", "question"}, question_id);
}

int delete_all_questions() { return delete_from({"answer", "exam_question", "question"}); }

int delete_all_answers() { return delete_from({"answer"}); }
