#pragma once

#include "foundation/windows/w_frame.h"

// The program's frame. Its status bar shows the user id and the switch of the debug service.
class w_mdi_dravo : public w_frame {
  Q_OBJECT

 public:
  w_mdi_dravo();

  // Activates the main menu window, opening it if need be.
  Q_INVOKABLE void ue_openmainmenu();

 private:
  void open() override;
  void pfc_postopen() override;
  void ue_statusbarclicked(const QString& as_name);
  void ue_statusbarrbuttonup(const QString& as_name);
  void ue_statusbarrefresh();

  QPointer<w_sheet> main_menu_;
};
