#pragma once

#include "foundation/datawindow/u_dw.h"

// The values of one lookup code, each of which may stand there only once.
class lookup_values_grid : public u_dw {
  Q_OBJECT

 public:
  lookup_values_grid(QWidget* parent, const box& place);

  Q_INVOKABLE int ue_delete() { return pfc_deleterow(); }

  int pfc_addrow() override;
  int itemchanged(int row, const QString& column, const scalar& data) override;
  int itemerror(int row, const QString& column, const QString& text) override;
  int pfc_updateprep() override;
};
