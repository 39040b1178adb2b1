/*
 * Hosts the parameter form in a sheet, reads the settings after opening, and adds a menu item that
 * commits.
 */
#include "system/parameters/w_mt_parameters.h"

#include "foundation/application/n_tr.h"

m_mt_parameters::m_mt_parameters() {
  m_file->addSeparator();
  m_resetprimarykeys = add_item(m_file, {"Reset Primary Keys", "Release the locks on the key counters",
                                         "ue_resetprimarykeys", "Custom022!", "Reset Primary Keys", 70});
}

w_mt_parameters::w_mt_parameters()
    : w_sheet("System Parameters Maintenance", std::make_unique<m_mt_parameters>()) {}

void w_mt_parameters::open() {
  w_sheet::open();
  // The form was created without a size and needs one before it is registered for resizing.
  dw_parameter.resize(size());
  inv_resize.of_register(&dw_parameter, resize_rules::scale_to_right_and_bottom);
}

void w_mt_parameters::pfc_postopen() {
  w_sheet::pfc_postopen();
  dw_parameter.pfc_retrieve();
}

// Ending the transaction releases its locks; no counter is written here.
void w_mt_parameters::ue_resetprimarykeys() { SQLCA->commit(); }
