#include "exam/reports/w_rpt_question.h"

#include <QKeyEvent>

#include "exam/reports/menus.h"
#include "exam/reports/question_layouts.h"
#include "runtime/ui/dialogs.h"

namespace {

constexpr int margin = 23;
constexpr box criteria_place{margin, 20, 3600, 220};
constexpr box list_place{margin, 260, 3600, 1600};

}  // namespace

study_list::study_list(QWidget* parent, const box& place) : u_dw_report(parent, place, d_rpt_question_list) {
  setrowfocusindicator();
  of_setsort(true);
  inv_sort->of_setcolumnheader(true);
}

void study_list::of_tickall(bool ticked) {
  for (int row = 1; row <= rowcount(); ++row) setitem(row, "selected", ticked ? tick : "");
}

int study_list::clicked(const dw::hit& at) {
  const int result = u_dw_report::clicked(at);
  toggle(at.row);
  return result;
}

void study_list::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) return toggle(getrow());
  u_dw_report::keyPressEvent(event);
}

void study_list::toggle(int row) { setitem(row, "selected", getitem(row, "selected") == tick ? "" : tick); }

print_copy::print_copy(QWidget* parent, const box& place, const study_list& list)
    : u_dw_report(parent, place, d_rpt_question_print), list_(list) {
  inv_printpreview.of_setenabled(true);
  hide();
}

void print_copy::of_fill() {
  reset();
  list_.rowscopy(*this);
  setfilter(is_ticked);
}

int print_copy::ue_preprint() {
  of_fill();
  return success;
}

w_rpt_question::w_rpt_question()
    : w_sheet("Exam Questions Study Sheets", std::make_unique<m_rpt_question>()),
      dw_args(this, criteria_place, d_rpt_question_arg, [this] { dw_report.reset(); }),
      dw_report(this, list_place),
      dw_report_print(this, list_place, dw_report) {
  ib_disableclosequery = true;
  dw_args.of_setsearch(true);
}

void w_rpt_question::open() {
  w_sheet::open();
  inv_resize.of_setorigsize(list_place.right() + margin, list_place.bottom() + margin);
  inv_resize.of_register(&dw_args, resize_rules::scale_to_right);
  inv_resize.of_register(&dw_report, resize_rules::scale_to_right_and_bottom);
  inv_resize.of_register(&dw_report_print, resize_rules::scale_to_right_and_bottom);
  dw_args.of_reset();
}

int w_rpt_question::ue_retrieve() {
  const auto where = dw_args.of_build_sql(1);
  if (!where) return failure;
  dw_report.setsort(d_rpt_question_list.sort);  // a heading's order lasts until the next retrieve
  dw_report.of_retrieve_build(met_in_attempts(*where));
  return success;
}

int w_rpt_question::pfc_reset() {
  dw_args.of_reset();
  dw_report.reset();
  dw_report_print.reset();
  show_preview(false);
  dw_args.setFocus();
  return 0;
}

void w_rpt_question::ue_preview() {
  const ui::busy_pointer busy;
  const bool on = dw_report_print.isHidden();
  if (on) dw_report_print.of_fill();
  show_preview(on);
}

// The list hides, so that neither keys nor paging commands reach it under the preview.
void w_rpt_question::show_preview(bool on) {
  dw_report_print.setVisible(on);
  dw_report.setVisible(!on);
  im_menu.of_showpreview(on);
  (on ? static_cast<QWidget&>(dw_report_print) : dw_report).setFocus();
}

int w_rpt_question::report_printing(int result) {
  if (result != failure) return success;
  messagebox("Print", "Unable to print question(s).");
  return failure;
}
