#pragma once

#include "foundation/menus/m_master.h"

// The menu of a sheet that shows reports.
class m_report : public m_master {
 public:
  m_report();

  // Presses or releases Print Preview. Zoom works only in a preview.
  void of_showpreview(bool on);
};
