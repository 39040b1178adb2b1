/*
 * Searches the exam catalogue by the start of a name and hands the exam picked from the matches to
 * the tab. The one-row form dw_arg holds the search text, which of_retrieve turns into a LIKE
 * pattern for dw_enquiry_list. When a list row becomes current, its exam_id goes to of_load_exam
 * on the tab. That path depends on a change of row, so deletions and clicks that leave the row
 * number as it was need handling of their own.
 */
#include "exam/pages/enquiry_page.h"

#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"

namespace exam_engine {
namespace {

using namespace dw;

const definition d_enq_exam_arg{
    .columns = {{"exam_name", text(255)}},
    .style = presentation::form,
    .detail = {.height = 100,
               .objects = {label("Exam Name:", {0, 4, 380, 92}).named("s_exam_name_t").font(plain_type),
                           column("exam_name", {390, 4, 0, 92}).field(10).font(plain_type).filling()}},
};

const definition d_mt_exam_enqres{
    .select = "SELECT exam_id, exam_name FROM exam WHERE exam_name LIKE :as_exam_name",
    .arguments = {"as_exam_name"},
    .columns = {{"exam_id", number}, {"exam_name", text(255)}},
    .sort = "exam_name A, exam_id A",
    .header = {.height = list_header_height,
               .color = colors::button_face,
               .objects = {list_heading("exam_name", "Name", 18, 800)}},
    .detail = {.height = list_row_height, .objects = {list_item("exam_name", 18, 0).filling()}},
};

}  // namespace

exam_list::exam_list(QWidget* parent, u_tab_exam& tab)
    : u_dw(parent, rest_of_page(160), d_mt_exam_enqres), tab_(tab) {
  ib_mainlist = true;
  ib_rmbmenu = false;
  setrowfocusindicator();
}

int exam_list::ue_delete() {
  const int row = getrow();
  if (row == 0) {
    messagebox("Delete", "Select a row for deletion.");
    return failure;
  }
  pfc_deleterow();
  // Deleting row 2 of 5 leaves row 2 current with the former row 3 in it, so the load is made
  // here. If the row number differs afterwards, nothing is loaded at this point.
  if (getrow() == row) of_load_current();  // another exam has moved up, without a change of row
  return success;
}

void exam_list::of_load_current() { tab_.of_load_exam(getitem(getrow(), "exam_id").to_int()); }

void exam_list::rowfocuschanged(int currentrow) {
  u_dw::rowfocuschanged(currentrow);
  of_load_current();
}

// After a new exam has been saved, or a load has failed, the current row's exam is not the one loaded.
int exam_list::clicked(const hit& at) {
  const bool loaded = tab_.tabpage_exam.dw_exam_detail.getitem(1, "exam_id") == getitem(getrow(), "exam_id");
  // A click on another row is left to rowfocuschanged, which loads once that row is current.
  if (at.row == getrow() && !loaded) of_load_current();
  return u_dw::clicked(at);
}

enquiry_page::enquiry_page(u_tab_exam& tab)
    : tabpage(tab, "Enquiry"),
      dw_enquiry_list(this, tab),
      dw_arg(this, {page_margin, 32, page_inner_width + 18, 100}, d_enq_exam_arg) {
  dw_arg.insertrow();
  tab.inv_resize.of_register(&dw_arg, resize_rules::scale_to_right);
  tab.inv_resize.of_register(&dw_enquiry_list, resize_rules::scale_to_right_and_bottom);
}

int enquiry_page::of_retrieve() {
  if (dw_arg.accepttext() != success) return failure;
  // "Bio" becomes "Bio%", and an empty entry becomes "%", which lists every exam that has a name.
  dw_enquiry_list.retrieve({QString(dw_arg.getitem(1, "exam_name").to_string() + "%")});
  return success;
}

void enquiry_page::of_reset() {
  dw_arg.reset();
  // of_retrieve reads row 1 of the form, so the form must get an empty row back after the reset.
  dw_arg.insertrow();
  dw_enquiry_list.reset();
}

}  // namespace exam_engine
