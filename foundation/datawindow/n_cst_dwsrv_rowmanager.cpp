#include "foundation/datawindow/n_cst_dwsrv_rowmanager.h"

#include <QMenu>

#include "foundation/datawindow/u_dw.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/popup.h"

bool n_cst_dwsrv_rowmanager::of_confirmdelete() const {
  return display_item_.isEmpty() ||
         messagebox("Delete", "Are you sure you want to delete " + display_item_ + "?", box_icon::question,
                    box_buttons::yes_no, reply::no) == reply::yes;
}

void n_cst_dwsrv_rowmanager::of_addcommands(QMenu& popup) {
  u_dw* list = idw_requestor;
  ui::add_command(popup, ui::picture("Insert!"), "&Add", list, [list] { list->pfc_addrow(); });
  ui::add_command(popup, ui::picture("DeleteRow!"), "&Delete", list, [list] {
    list->pfc_deleterow();
  })->setEnabled(list->getrow() > 0);
}
