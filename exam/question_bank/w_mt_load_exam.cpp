/*
 * Runs the question bank window: it scales the tab control with the window, loads the data after
 * opening, and enables menu commands by asking the tab control which ones apply.
 */
#include "exam/question_bank/w_mt_load_exam.h"

w_mt_load_exam::w_mt_load_exam() : w_sheet("Load Exam Details", std::make_unique<m_mt_load_exam>()) {}

void w_mt_load_exam::open() {
  w_sheet::open();
  inv_resize.of_setorigsize(u_tab_load_exam::design_width + 2 * margin,
                            u_tab_load_exam::design_height + 2 * margin);
  inv_resize.of_register(&tab_exam, resize_rules::scale_to_right_and_bottom);
}

void w_mt_load_exam::pfc_postopen() {
  ue_menuchange();
  tab_exam.ue_retrieve();
}

int w_mt_load_exam::pfc_save() {
  const int result = w_sheet::pfc_save();
  // Done only after a successful save, because refreshing resets the answer grid and would drop
  // edits that were not stored.
  if (result == success) tab_exam.of_refresh_pages();
  return result;
}

void w_mt_load_exam::ue_menuchange() {
  im_menu.m_new->setEnabled(tab_exam.of_newvalid());
  im_menu.m_save->setEnabled(tab_exam.of_savevalid());
  im_menu.m_delete1->setEnabled(tab_exam.of_deletevalid());
  im_menu.m_open->setEnabled(tab_exam.of_retrievevalid());
  im_menu.m_importfile->setEnabled(tab_exam.of_getfilevalid());
  im_menu.m_exportfile->setEnabled(tab_exam.of_exportfilevalid());
}
