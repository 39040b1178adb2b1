#pragma once

#include "exam/question_bank/bank_control.h"

// Edits the current question. It owns and saves the rows that the Explanation and Preview pages share.
class question_form : public bank_control {
 public:
  question_form(u_tab_load_exam& bank, QWidget& page, const box& place);

  // Of the current question, saved or not.
  std::optional<int> of_question_id() const { return getitemnumber(getrow(), "question_id"); }
  std::optional<int> of_no_of_answers() const { return getitemnumber(getrow(), "no_of_answers"); }

  // Drops a question that is no longer in the database, with any changes to it.
  void of_forget(int question_id);

  // Takes over the questions with these ids that `list` has stored, as stored rows.
  void of_take_saved(const dw::datastore& list, const std::vector<scalar>& ids);

  void rowfocuschanged(int currentrow) override;
  int itemchanged(int row, const QString& column, const scalar& data) override;
  int pfc_validation() override;
  int pfc_preupdate() override;
  int pfc_postupdate() override;

 private:
  bool ib_new_question = false;
  std::vector<scalar> saved_ids_;
};

// Its field takes all the height that the page has to spare.
class explanation_editor : public u_dw {
 public:
  explanation_editor(QWidget& page, const box& place);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
