#pragma once

#include <QSlider>
#include <QSpinBox>

#include "foundation/windows/w_ok_cancel.h"

// Asks for the size of a print preview.
class w_zoom : public w_ok_cancel {
 public:
  explicit w_zoom(int current);

  int percent;  // as it was, unless the user says OK

 private:
  void pfc_default() override { percent = em_percent.value(); }

  u_st st_zoom{this, {48, 60, 200, 84}, "Zoom to:"};
  QSpinBox em_percent{this};
  QSlider slider_{Qt::Horizontal, this};
};
