// The question file and the answer file. docs/file-formats.md describes them.
#include <QScopeGuard>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/exchange/exchange_files.h"
#include "exam/question_bank/u_tab_load_exam.h"
#include "exam/question_bank/w_mt_load_exam.h"
#include "foundation/application/failure_notice.h"
#include "runtime/ui/dialogs.h"

namespace {

// The header is the names of the columns, with a tab between them and nothing else.
int import_rows(dw::datastore& target, const QString& dialog_title, Qt::CaseSensitivity header_case) {
  QStringList names;
  for (const dw::column_spec& column : target.dataobject().columns) names << column.name;
  const auto is_header = [&](const QString& line) {
    return (header_case == Qt::CaseSensitive ? line : line.toLower()) == names.join(u'\t');
  };
  return exchange::import_file(
      target, {.dialog_title = dialog_title, .accepts_header = is_header, .expected_columns = names});
}

// The Answer page shows all answers in place of the current question's while the result lives.
[[nodiscard]] auto show_all_answers(u_tab_load_exam& bank) {
  bank.dw_answer_imp_exp.show();
  bank.dw_answer_edit.hide();
  return qScopeGuard([&bank] {
    bank.dw_answer_edit.show();
    bank.dw_answer_imp_exp.hide();
  });
}

int retrieve_busily(u_dw& rows) {
  const ui::busy_pointer busy;
  return rows.retrieve();
}

}  // namespace

void u_tab_load_exam::ue_getfile() {
  if (selectedtab() == enquiry_page) of_get_file_questions();
  if (selectedtab() == answer_page) of_get_file_answer();
}

void u_tab_load_exam::ue_exportfile() {
  if (selectedtab() == enquiry_page) of_export_file_question();
  if (selectedtab() == answer_page) of_export_file_answer();
}

// The rows wait in the list for the user's Save.
void u_tab_load_exam::of_get_file_questions() {
  ue_reset();
  dw_enquiry_list.of_allow_changes();
  import_rows(dw_enquiry_list, "Select Question File", Qt::CaseSensitive);
}

void u_tab_load_exam::of_export_file_question() {
  if (dw_enquiry_list.accepttext() == success) exchange::export_file(dw_enquiry_list, "Save Question File");
}

// The stored answers come first, since they count towards each question's correct ones.
void u_tab_load_exam::of_get_file_answer() {
  if (retrieve_busily(dw_answer_imp_exp) == failure) return;
  const auto view = show_all_answers(*this);
  if (import_rows(dw_answer_imp_exp, "Select Answer File", Qt::CaseInsensitive) != success) return;
  messagebox("Import", "Finished importing answers.\rSystem will now validate imported answers.");
  if (iw_parent.pfc_save() != success) return dw_answer_imp_exp.reset();
  messagebox("Import", "Answers have been saved successfully.");
}

void u_tab_load_exam::of_export_file_answer() {
  const auto view = show_all_answers(*this);
  const int count = retrieve_busily(dw_answer_imp_exp);
  if (count == failure) {
    post_failure_notice(gnv_app->iapp_object.displayname, "Error in retrieving answers to export.");
  } else if (count == 0) {
    messagebox(gnv_app->iapp_object.displayname, "No rows retrieved to export.");
  } else if (exchange::export_file(dw_answer_imp_exp, "Save Answers File") == success) {
    messagebox("Export", "Export of Answers Completed!");
  }
}
