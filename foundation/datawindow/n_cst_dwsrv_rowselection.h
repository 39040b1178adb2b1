#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"

// Highlights the rows that the user chooses.
class n_cst_dwsrv_rowselection : public n_cst_dwsrv {
 public:
  enum class style {
    single,    // the current row
    multiple,  // each click, and the space bar, switches a row
    extended,  // as in a file manager, with Shift and Ctrl
  };

  using n_cst_dwsrv::n_cst_dwsrv;

  void of_setstyle(style wanted) { style_ = wanted; }

  void pfc_pressed(int row, Qt::KeyboardModifiers keys);
  // A press on one of several selected rows may begin a drag, so only its release drops the others.
  void pfc_released();
  void pfc_keypressed(int key, Qt::KeyboardModifiers keys, bool row_moved);
  void pfc_rowfocuschanged(int row);

 private:
  void select_only(int first, int last);

  style style_ = style::single;
  int anchor_ = 0;
  int held_row_ = 0;
};
