#pragma once

#include "foundation/datawindow/u_dw.h"
#include "runtime/ui/tab.h"

class u_tab_exam;

namespace exam_engine {

extern const dw::definition d_mt_exam_detail;

// One row of table `exam`, with the rules that tie its options to each other and to the attempt.
class options_form : public u_dw {
 public:
  options_form(QWidget* parent, u_tab_exam& tab);

  // An exam that a save inserts even if nothing is changed.
  void of_start_new();

  // The number shown counts as no change of the exam. A form with unsaved options keeps its own.
  void of_show_questions(int to_ask, int available);
  void of_show_no_questions();

  int itemchanged(int row, const QString& column, const scalar& data) override;
  int itemerror(int row, const QString& column, const QString& text) override;
  void buttonclicked(int row, const QString& name) override;

  int pfc_validation() override;
  int pfc_preupdate() override;
  int pfc_postupdate() override;

 private:
  bool of_confirm_preset(const QString& title, const QString& question) const;

  u_tab_exam& tab_;
};

class options_page : public ui::tabpage {
 public:
  explicit options_page(u_tab_exam& tab);

  options_form dw_exam_detail;

 private:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace exam_engine
