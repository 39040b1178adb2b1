#pragma once

#include <optional>

#include "foundation/datawindow/u_dw.h"

class u_tab_load_exam;

// A DataWindow control that works together with the other pages of the question bank.
class bank_control : public u_dw {
 public:
  bank_control(u_tab_load_exam& bank, QWidget& page, const box& place, const dw::definition& layout)
      : u_dw(&page, place, layout), bank_(bank) {}

  void dberror(int sqldbcode, const QString& sqlerrtext) override;

 protected:
  struct required_item {
    QString column;
    QString message;
  };

  struct missing_item {
    int row;
    required_item item;
  };

  // The first null among these columns of the modified rows, row by row. An empty text is not missing.
  std::optional<missing_item> first_missing(const std::vector<required_item>& required) const;

  u_tab_load_exam& bank_;
  QString duplicate_message_;  // what a save reports in place of the database's text for a duplicate id
};
