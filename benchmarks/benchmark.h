/*
 * Extends `app_test` with what several benchmarks share: opening the question bank, switching and
 * closing sheets, and importing files from a temporary folder. An expected dialog or message is
 * announced to `user` before the action that brings it up.
 */
#pragma once

#include <QTemporaryDir>

#include "exam/question_bank/w_mt_load_exam.h"
#include "measure.h"
#include "sample_data.h"
#include "tests/support/app_test.h"

// The running program, and the steps that several benchmarks take in it.
class benchmark : public app_test {
 protected:
  u_tab_load_exam& open_bank() { return open_sheet<w_mt_load_exam>().tab_exam; }

  // The control must lie on a `w_sheet`, since the cast does not check it.
  void bring_to_front(QWidget& control) {
    frame().of_activate(static_cast<w_sheet*>(w_master::holding(&control)));
    settle();
  }

  void close_sheet() {
    frame().pfc_closesheet();
    settle();
  }

  QString file_of(const sample::table& contents) const { return sample::file_of(contents, folder.path()); }

  void import(const QString& path) {
    user.expect_file_dialog(path);
    act::menu("Import File");
  }

  // The answers are saved at once.
  void import_answers(u_tab_load_exam& bank, const QString& path) {
    act::select_page(bank, u_tab_load_exam::answer_page);
    user.expect_message("Finished importing answers.");
    user.expect_message("Answers have been saved successfully.");
    import(path);
  }

  // Deleted with the files in it when the fixture is destroyed.
  QTemporaryDir folder;
};
