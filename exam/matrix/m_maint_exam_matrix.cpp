/*
 * Adds three items to the end of the Edit menu, each naming the event that it triggers, such as
 * ue_importfile; a window using this menu needs handlers under those names.
 */
#include "exam/matrix/m_maint_exam_matrix.h"

m_maint_exam_matrix::m_maint_exam_matrix() {
  m_edit->addSeparator();
  add_item(m_edit, {"Import File\tCtrl+I", "Import Exam Matrix", "ue_importfile", "Foldhld3.bmp",
                    "Import File", 200, 2});
  add_item(m_edit,
           {"Export File\tCtrl+E", "Export a file", "ue_exportfile", "DataPipeline!", "Export File", 210});
  add_item(m_edit, {"Delete All", "Delete all", "ue_deleteall", "Custom094!", "Delete All", 220});
}
