/*
 * Looks up the w_master that holds this tab control.
 */
#include "foundation/controls/u_tab.h"

#include "foundation/windows/w_master.h"

w_master* u_tab::of_getparentwindow() const { return w_master::holding(this); }
