/*
 * Turns a choice in either form into a callback with the new id; the forms themselves are kept out
 * of saving, as they hold criteria and not data.
 */
#include "exam/matrix/criteria_forms.h"

#include "exam/matrix/matrix_dataobjects.h"

exam_selector::exam_selector(QWidget* parent, const box& place, std::function<int(int)> change)
    : u_dw(parent, place, d_emt_exam_matrix_arg), change_(std::move(change)) {
  of_setupdateable(false);
}

category_filter::category_filter(QWidget* parent, const box& place, std::function<void(int)> chosen)
    : u_dw(parent, place, d_emt_exam_matrix_assign_arg), chosen_(std::move(chosen)) {
  of_setupdateable(false);
}

int category_filter::itemchanged(int row, const QString& column, const scalar& data) {
  // The new id is passed along because the change is not yet accepted.
  chosen_(data.to_int());
  const datastore* idwc_category_id = getchild(column);
  // The lookup row supplies the description, so no query is needed.
  const int listed = idwc_category_id->findvalue("category_id", data);
  setitem(row, "description", QString(" " + idwc_category_id->getitem(listed, "category_desc").to_string()));
  return allow;
}
