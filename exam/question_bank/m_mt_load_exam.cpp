/*
 * Adds a separator and three commands to the Edit menu, each tied by name to an event, such as
 * `ue_getfile`, that u_tab_load_exam offers as an invokable method.
 */
#include "exam/question_bank/m_mt_load_exam.h"

m_mt_load_exam::m_mt_load_exam() {
  m_edit->addSeparator();
  m_importfile = add_item(m_edit, {"&Import File\tCtrl+I", "Import Question and Answers file", "ue_getfile",
                                   "Foldhld3.bmp", "Import File", 200, 2});
  m_exportfile = add_item(m_edit, {"Export File\tCtrl+E", "Export Question and Answers to file",
                                   "ue_exportfile", "DataPipeline!", "Export File", 210});
  m_deleteall =
      add_item(m_edit, {"Delete All", "Delete All", "ue_deleteall", "Custom094!", "Delete All", 220});
}
