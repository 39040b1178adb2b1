#pragma once

#include <functional>

#include "foundation/datawindow/u_dw.h"

// The criteria forms. Their columns are named for `u_dw::of_build_sql`, after the aliases that the report
// queries give their tables: r is exam_result and ex is exam.
extern const dw::definition d_rpt_exam_history_arg;
extern const dw::definition d_rpt_question_arg;

// The one-row form above a report.
class report_criteria : public u_dw {
 public:
  // `on_change` runs when the user changes a criterion.
  report_criteria(QWidget* parent, const box& place, const dw::definition& layout,
                  std::function<void()> on_change);

  // Starts with a fresh row, and reads the drop-down lists again.
  void of_reset();

  int itemchanged(int row, const QString& column, const scalar& data) override;

 private:
  std::function<void()> on_change_;
};
