#pragma once

#include "exam/question_bank/bank_control.h"

// Edits the answers of the current question. Each has a text and an order of its own, and as many are
// flagged correct as the question says.
class answer_grid : public bank_control {
  Q_OBJECT

 public:
  answer_grid(u_tab_load_exam& bank, QWidget& page, const box& place);

  Q_INVOKABLE void ue_delete() { pfc_deleterow(); }

  int itemchanged(int row, const QString& column, const scalar& data) override;
  int itemerror(int row, const QString& column, const QString& text) override;
  int pfc_predeleterow() override;
  int pfc_validation() override;
  int pfc_preupdate() override;

 private:
  int check_flags(const QString& title, int row_left_out = 0);
};

// Holds all stored answers for an export, and with them those of a file for an import.
class answer_file_grid : public bank_control {
 public:
  answer_file_grid(u_tab_load_exam& bank, QWidget& page, const box& place);

  int pfc_validation() override;
  int pfc_updateprep() override;
  int pfc_preupdate() override;
};
