/*
 * Hosts the exam tab control in a sheet and keeps the menu in step with it. Opening places and
 * registers the control and sets the menu items once; after that each page_changed signal sets
 * them again. Retrieval waits for pfc_postopen, and closing passes through the base class before
 * the tab control hears of it.
 */
#include "exam/engine/w_dravo_standard_exam.h"

#include "runtime/ui/units.h"

namespace {

constexpr int margin = 16;

}  // namespace

w_dravo_standard_exam::w_dravo_standard_exam() : w_sheet("DRAVO Exams", std::make_unique<m_dravo_exam>()) {
  connect(&tab_exam, &u_tab_exam::page_changed, this, &w_dravo_standard_exam::ue_menuchange);
}

void w_dravo_standard_exam::open() {
  w_sheet::open();
  // The margin counts twice in each size, once for either side.
  ui::place(&tab_exam, {margin, margin, workspacewidth() - 2 * margin, workspaceheight() - 2 * margin});
  inv_resize.of_register(&tab_exam, resize_rules::scale_to_right_and_bottom);
  ue_menuchange();
}

void w_dravo_standard_exam::pfc_postopen() {
  ue_retrieve();
  // Left on the tab bar, the focus would not follow to the answers.
  tab_exam.tabpage_enquiry.dw_enquiry_list.setFocus();
}

int w_dravo_standard_exam::pfc_preclose() {
  // If the base refuses to close, the tab control is not told, so it stays ready for use.
  if (w_sheet::pfc_preclose() == failure) return failure;
  tab_exam.ue_preclose();
  return success;
}

void w_dravo_standard_exam::ue_menuchange() {
  im_menu.m_new->setEnabled(tab_exam.of_newvalid());
  im_menu.m_save->setEnabled(tab_exam.of_savevalid());
  im_menu.m_delete1->setEnabled(tab_exam.of_deletevalid());
  im_menu.m_open->setEnabled(tab_exam.of_retrievevalid());
  im_menu.m_review->setEnabled(tab_exam.of_reviewvalid());
  im_menu.m_notes->setEnabled(tab_exam.of_notesvalid());
}
