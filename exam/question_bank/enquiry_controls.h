#pragma once

#include "exam/question_bank/bank_control.h"

// The one row of search criteria. Changing it empties the list.
class criteria_form : public bank_control {
 public:
  criteria_form(u_tab_load_exam& bank, QWidget& page, const box& place);

  void of_clear();

  // `select`, which calls the questions "q", limited to those that meet the criteria.
  QString of_restrict(const QString& select) const;

  int itemchanged(int row, const QString& column, const scalar& data) override;

  // A criterion that is still being typed must not empty the list that is about to be saved.
  int pfc_accepttext() override { return success; }
};

// The questions that a search has found or a file has brought. The other pages follow its current row.
class question_list : public bank_control {
  Q_OBJECT

 public:
  question_list(u_tab_load_exam& bank, QWidget& page, const box& place);

  // It is read-only and left out of the save until this is called.
  void of_allow_changes();

  // The id of the current row's question; null for an imported row that is not saved yet.
  std::optional<int> of_stored_id() const;

  // These take over a question that `form` has saved, as a stored row. An appended one becomes current.
  void of_append_saved(const dw::datastore& form, int form_row);
  void of_update_saved(const dw::datastore& form, int form_row);

  Q_INVOKABLE int ue_delete();

  int rowfocuschanging(int currentrow, int newrow) override;
  void rowfocuschanged(int currentrow) override;
  int pfc_validation() override;
  int pfc_preupdate() override;
  int pfc_postupdate() override;

 private:
  void protect_stored_id();

  std::vector<scalar> saved_ids_;
};
