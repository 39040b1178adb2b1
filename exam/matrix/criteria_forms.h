#pragma once

#include <functional>

#include "foundation/datawindow/u_dw.h"

// Chooses the exam. `change` runs while the previous exam is still the chosen one, and keeps it by
// giving `refuse`.
class exam_selector : public u_dw {
 public:
  exam_selector(QWidget* parent, const box& place, std::function<int(int exam_id)> change);

  std::optional<int> of_getexam() const { return getitemnumber(1, "exam_id"); }

  int itemchanged(int, const QString&, const scalar& data) override { return change_(data.to_int()); }
  int itemerror(int, const QString&, const QString&) override { return refuse; }

 private:
  std::function<int(int)> change_;
};

// Chooses a category, and shows its description.
class category_filter : public u_dw {
 public:
  static constexpr int all_categories = 0;

  category_filter(QWidget* parent, const box& place, std::function<void(int category_id)> chosen);

  int itemchanged(int row, const QString& column, const scalar& data) override;

 private:
  std::function<void(int)> chosen_;
};
