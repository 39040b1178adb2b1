#pragma once

#include <QPointer>

#include "foundation/windows/w_master.h"
#include "system/explorer/u_st_hsplitbar.h"

// Lays a window out as a left and a right pane, each under an optional header, with a split bar between.
//
// The host calls `of_setrequestor` and `of_setcontrols` once, and `of_resize` whenever its size changes.
// All controls belong to the window, the bar included.
class n_cst_explorer : public QObject {
 public:
  void of_setrequestor(w_master* aw_requestor) { iw_requestor = aw_requestor; }
  // Where the next `of_setcontrols` opens its bar.
  void of_setdefaultsplitbarpos(int ai_defaultsplitbarpos) { is_defaultsplitbarpos = ai_defaultsplitbarpos; }
  void of_setcontrols(QWidget* adrg_leftpane, QWidget* adrg_rightpane, QWidget* adrg_leftheader = nullptr,
                      QWidget* adrg_rightheader = nullptr);

  // Null is a `failure`, and the pane stays.
  int of_setleftpane(QWidget* adrg_left_pane);
  int of_setrightpane(QWidget* adrg_right_pane);

  // Does nothing until there are a window, a bar and a left pane.
  void of_resize();

  QPointer<u_st_hsplitbar> ist_hsplit_bar;

 private:
  void place_panes(int height);

  QPointer<w_master> iw_requestor;
  QPointer<QWidget> idrg_leftpane;
  QPointer<QWidget> idrg_rightpane;
  QPointer<QWidget> idrg_leftheader;
  QPointer<QWidget> idrg_rightheader;
  int is_defaultsplitbarpos = 1200;
};
