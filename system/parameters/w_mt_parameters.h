#pragma once

#include "foundation/windows/w_sheet.h"
#include "system/parameters/parameters_form.h"

class m_mt_parameters : public m_master {
 public:
  m_mt_parameters();

  ui::menu_item* m_resetprimarykeys;
};

// Maintains the company details, which count from the next logon. Edits that are not saved are dropped
// without a question.
class w_mt_parameters : public w_sheet {
  Q_OBJECT

 public:
  w_mt_parameters();

  int pfc_save() override { return dw_parameter.ue_save(); }
  Q_INVOKABLE int ue_retrieve() { return dw_parameter.pfc_retrieve(); }
  Q_INVOKABLE void ue_resetprimarykeys();

  parameters_form dw_parameter{this};

 private:
  void open() override;
  void pfc_postopen() override;
};
