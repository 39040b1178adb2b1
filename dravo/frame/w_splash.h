#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/w_master.h"

// Shows the logo, the version and the notice while the frame opens.
class w_splash : public w_master {
 public:
  w_splash();

  u_gb gb_allaround{this, {41, 12, 2066, 896}};
  u_p p_splash{this, {82, 76, 1170, 768}};
  u_st st_application{this, {526, 132, 1541, 110}};
  u_st st_version{this, {526, 252, 1541, 76}};
  u_st st_copyright{this, {416, 800, 1650, 76}, {}, Qt::AlignRight};
};
