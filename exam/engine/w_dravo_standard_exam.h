#pragma once

#include "exam/engine/m_dravo_exam.h"
#include "exam/engine/u_tab_exam.h"
#include "foundation/windows/w_sheet.h"

// The sheet on which exams are set up, taken and graded. Its tab control does the work.
class w_dravo_standard_exam : public w_sheet {
  Q_OBJECT

 public:
  w_dravo_standard_exam();

  Q_INVOKABLE void ue_new() { tab_exam.ue_new(); }
  Q_INVOKABLE void ue_retrieve() { tab_exam.ue_retrieve(); }
  Q_INVOKABLE void pfc_reset() { tab_exam.ue_reset(); }

  bool pfc_updatespending() override { return tab_exam.of_updatespending(); }

  u_tab_exam tab_exam{this};

 private:
  void open() override;
  void pfc_postopen() override;
  int pfc_preclose() override;
  void pfc_closecancelled() override { tab_exam.ue_closecancelled(); }

  void ue_menuchange();

  m_dravo_exam& im_menu = static_cast<m_dravo_exam&>(menuid());
};
