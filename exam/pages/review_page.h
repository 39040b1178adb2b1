#pragma once

#include "exam/pages/result_list.h"
#include "runtime/ui/tab.h"

namespace exam_engine {

class review_page;

// Four boxes of three states, "Y", "N" and "%" for either, and Show All.
class review_filter : public u_dw {
 public:
  explicit review_filter(review_page& page);

  // The four states as one text, as in "Y%%N".
  QString of_getflags() const;
  void of_setflags(const QString& flags);
  QString of_getexpression() const;

  int itemchanged(int row, const QString& column, const scalar& data) override;

 private:
  review_page& page_;
};

// The result list is filtered only while this page is showing.
class review_page : public ui::tabpage {
 public:
  explicit review_page(u_tab_exam& tab);

  // On leaving the page, and on coming back.
  void of_get_filter();
  void of_set_filter();

  // Applies what the boxes say.
  void ue_set_filter();
  void of_reset();

  result_list dw_exam_results;
  review_filter dw_review_filter{*this};

 private:
  QString is_filter;
};

}  // namespace exam_engine
