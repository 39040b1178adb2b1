#pragma once

#include "exam/reports/criteria.h"
#include "foundation/menus/m_report.h"
#include "foundation/printing/u_dw_report.h"
#include "foundation/windows/w_sheet.h"

// The attempts that match the criteria, in detail or summed up by category. One query fills both
// reports; one of them shows at a time, and each keeps its own preview state.
class w_rpt_exam_history : public w_sheet {
  Q_OBJECT

  class summary_report : public u_dw_report {
   public:
    using u_dw_report::u_dw_report;
    int pfc_print() override;
  };

 public:
  w_rpt_exam_history();

  Q_INVOKABLE int ue_retrieve();
  Q_INVOKABLE int pfc_reset();
  Q_INVOKABLE int pfc_print();
  Q_INVOKABLE int pfc_printimmediate() { return pfc_print(); }
  Q_INVOKABLE void ue_preview();
  Q_INVOKABLE void ue_sort() { dw_report.inv_sort->of_sort(); }
  Q_INVOKABLE void ue_detailed() { show_style(dw_report, dw_summary); }
  Q_INVOKABLE void ue_summary() { show_style(dw_summary, dw_report); }

  report_criteria dw_arg;
  u_dw_report dw_report;
  summary_report dw_summary;

 private:
  void open() override;
  void clear_reports();
  void show_style(u_dw_report& shown, u_dw_report& other);
  u_dw_report& shown_report() { return dw_report.isHidden() ? dw_summary : dw_report; }

  m_report& im_menu = static_cast<m_report&>(menuid());
};
