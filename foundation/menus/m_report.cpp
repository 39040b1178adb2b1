/*
 * Adapts the standard menu to reports: it rewords two tips, hides Save and starts with the preview
 * off, which also disables Zoom.
 */
#include "foundation/menus/m_report.h"

m_report::m_report() {
  const auto explain = [](QAction* item, const QString& microhelp) {
    item->setStatusTip(microhelp);
    item->setToolTip(microhelp);
  };
  explain(m_open, "Retrieve the report for the criteria");
  explain(m_print, "Print the report");
  m_save->hide();
  m_printpreview->setCheckable(true);
  of_showpreview(false);
}

void m_report::of_showpreview(bool on) {
  m_printpreview->setChecked(on);
  m_zoom1->setEnabled(on);
}
