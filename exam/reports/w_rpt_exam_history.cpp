/*
 * Shows exam results for the chosen criteria in one of two layouts that share the same place.
 * ue_retrieve turns the criteria into a condition, fills the detailed report and copies its rows
 * to the summary, so changing the style needs no new query. A changed criterion empties both, so
 * that old rows do not stand under new criteria.
 */
#include "exam/reports/w_rpt_exam_history.h"

#include "exam/reports/history_layouts.h"
#include "exam/reports/menus.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

namespace {

constexpr box criteria_place{0, 0, 3803, 224};
constexpr box report_place{0, 224, 3803, 2000};
const QString nothing_to_print = "There is nothing to print on the report.";

}  // namespace

int w_rpt_exam_history::summary_report::pfc_print() {
  const int result = u_dw_report::pfc_print();
  if (rowcount() > 0) return result;
  messagebox("Print Summary", nothing_to_print);
  return failure;
}

w_rpt_exam_history::w_rpt_exam_history()
    : w_sheet("Exam History Report", std::make_unique<m_rpt_exam_history>()),
      dw_arg(this, criteria_place, d_rpt_exam_history_arg, [this] { clear_reports(); }),
      dw_report(this, report_place, d_rpt_exam_history),
      dw_summary(this, report_place, d_rpt_exam_history_summary) {
  ib_disableclosequery = true;
  dw_report.of_setsort(true);
  dw_report.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  dw_summary.hide();
  ui::set_tab_order({&dw_report, &dw_summary, &dw_arg});
}

void w_rpt_exam_history::open() {
  w_sheet::open();
  inv_resize.of_setorigsize(report_place.right(), report_place.bottom());
  inv_resize.of_register(&dw_arg, resize_rules::scale_to_right);
  inv_resize.of_register(&dw_report, resize_rules::scale_to_right_and_bottom);
  inv_resize.of_register(&dw_summary, resize_rules::scale_to_right_and_bottom);
  // Gives the criteria form its row and its lists.
  dw_arg.of_reset();
}

int w_rpt_exam_history::ue_retrieve() {
  const auto s_where = dw_arg.of_build_sql(1);
  // Without a valid condition the reports keep the rows they have.
  if (!s_where) return failure;
  const ui::busy_pointer busy;
  // Emptied first, or the copied rows would join those of the last retrieve and be counted with
  // them.
  dw_summary.reset();
  dw_report.of_retrieve_build(*s_where);
  dw_report.rowscopy(dw_summary);
  // The copied rows come in order of attempt, while the summary's groups need equal categories
  // next to each other.
  dw_summary.sort();
  return success;
}

int w_rpt_exam_history::pfc_reset() {
  dw_arg.of_reset();
  clear_reports();
  return 0;
}

void w_rpt_exam_history::clear_reports() {
  dw_report.reset();
  dw_summary.reset();
}

int w_rpt_exam_history::pfc_print() {
  if (dw_arg.accepttext() != success) return failure;  // a changed criterion empties the report
  // The summary holds a copy of these rows, so this check does for both styles.
  if (dw_report.rowcount() == 0) {
    messagebox("Print", nothing_to_print);
    return failure;
  }
  if (shown_report().print() != failure) return success;
  messagebox("Print", "Error encountered in printing the report.");
  return failure;
}

void w_rpt_exam_history::ue_preview() {
  n_cst_dwsrv_printpreview& service = shown_report().inv_printpreview;
  service.of_setenabled(!service.of_getenabled());
  im_menu.of_showpreview(service.of_getenabled());
  shown_report().setFocus();
}

void w_rpt_exam_history::show_style(u_dw_report& shown, u_dw_report& other) {
  // Each report has a preview state of its own, so the menu has to be set again when the style
  // changes.
  im_menu.of_showpreview(shown.inv_printpreview.of_getenabled());
  // The focus moves before the other report is hidden; otherwise Qt would pass it on to some other
  // widget.
  shown.show();
  shown.setFocus();
  other.hide();
}
