/*
 * Adds each report's own commands to the File menu that the base class has built. Commands such as
 * ue_detailed are named in plain strings, so the compiler does not notice one that is misspelt.
 */
#include "exam/reports/menus.h"

m_rpt_exam_history::m_rpt_exam_history() {
  QMenu* m_style =
      add_cascade(m_file, {"Style", "Select Report Style", {}, "RunToCursor!", "Style", 70, 1})->menu();
  add_item(m_style, {"Detailed", "Detailed Report", "ue_detailed", "ListBox!"});
  add_item(m_style, {"Summary", "Summary Report", "ue_summary", "Compute5!"});
}

m_rpt_question::m_rpt_question() {
  m_file->addSeparator();
  add_item(m_file, {"Select All", "Select all products for printing", "ue_select_all", "Comment!",
                    "Select All", 65, 1});
  add_item(m_file, {"Select None", "Select no products for printing", "ue_select_none", "Uncomment!",
                    "Select None", 70});
}
