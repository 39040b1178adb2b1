#pragma once

#include "exam/matrix/criteria_forms.h"
#include "exam/matrix/matrix_duplicates.h"
#include "runtime/ui/drag.h"

// The matrix rows of the chosen exam and, after an import, unsaved rows of any exam. A row without an
// exam is saved under the chosen one.
class assigned_list : public u_dw, public ui::drop_target {
 public:
  // `dropped` answers a drop.
  assigned_list(QWidget* parent, const box& place, const exam_selector& selector,
                std::function<void()> dropped);

  // Appends an empty row at the next position.
  void of_addposition();
  // Appends rows of the unassigned list at the next positions, but no question that its exam has already.
  void of_assign(std::vector<std::vector<scalar>> questions);

  int itemchanged(int row, const QString& column, const scalar& data) override;
  int itemerror(int row, const QString& column, const QString& text) override;
  int pfc_validation() override;
  int pfc_preupdate() override;
  void dberror(int sqldbcode, const QString& sqlerrtext) override;

  void dragwithin(QWidget* source, QPoint position) override;
  void dragleave(QWidget* source) override;
  void dragdrop(QWidget* source, QPoint position) override;

 private:
  bool is_imported(int row) const;
  std::optional<int> exam_of(int row) const;
  QString exam_name(int exam_id) const;

  void discard_blank_rows();
  int check_required(int row);
  int check_duplicates(const std::vector<int>& modified);
  std::optional<std::vector<placement>> read_standing(int first_exam, int last_exam) const;
  int refuse_save(const QString& title, const QString& text, int row, const QString& column);

  const exam_selector& selector_;
  std::function<void()> dropped_;
};
