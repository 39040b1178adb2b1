#pragma once

#include "foundation/datawindow/u_dw.h"
#include "runtime/ui/tab.h"

class u_tab_exam;

namespace exam_engine {

// The catalogue. Making a row current loads its exam.
class exam_list : public u_dw {
  Q_OBJECT

 public:
  exam_list(QWidget* parent, u_tab_exam& tab);

  // Takes the exam off the screen only.
  Q_INVOKABLE int ue_delete();
  void of_load_current();

  void rowfocuschanged(int currentrow) override;
  int clicked(const dw::hit& at) override;

 private:
  u_tab_exam& tab_;
};

class enquiry_page : public ui::tabpage {
 public:
  explicit enquiry_page(u_tab_exam& tab);

  // Lists the exams whose names begin with the search text.
  int of_retrieve();
  void of_reset();

  exam_list dw_enquiry_list;
  u_dw dw_arg;
};

}  // namespace exam_engine
