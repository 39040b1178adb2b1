#pragma once

#include "exam/reports/criteria.h"
#include "foundation/menus/m_report.h"
#include "foundation/printing/u_dw_report.h"
#include "foundation/windows/w_sheet.h"

// The questions met in the chosen attempts. A click anywhere in a row, Space or Enter switches its tick.
class study_list : public u_dw_report {
 public:
  study_list(QWidget* parent, const box& place);

  void of_tickall(bool ticked);

  int clicked(const dw::hit& at) override;
  void doubleclicked(const dw::hit& at) override { clicked(at); }

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void toggle(int row);
};

// The study sheets of a list's ticked questions, always in preview. It never reads the database.
class print_copy : public u_dw_report {
 public:
  print_copy(QWidget* parent, const box& place, const study_list& list);

  void of_fill();

 private:
  int ue_preprint() override;

  const study_list& list_;
};

// Lists questions, and prints study sheets for those that the user ticks. The ticks are never saved.
class w_rpt_question : public w_sheet {
  Q_OBJECT

 public:
  w_rpt_question();

  Q_INVOKABLE int ue_retrieve();
  Q_INVOKABLE int pfc_reset();
  Q_INVOKABLE void ue_select_all() { dw_report.of_tickall(true); }
  Q_INVOKABLE void ue_select_none() { dw_report.of_tickall(false); }
  Q_INVOKABLE void ue_preview();
  Q_INVOKABLE int pfc_print() { return report_printing(dw_report_print.pfc_print()); }
  Q_INVOKABLE int pfc_printimmediate() { return report_printing(dw_report_print.pfc_printimmediate()); }
  int pfc_save() override { return success; }

  report_criteria dw_args;
  study_list dw_report;
  print_copy dw_report_print;

 private:
  void open() override;
  void show_preview(bool on);
  static int report_printing(int result);

  m_report& im_menu = static_cast<m_report&>(menuid());
};
