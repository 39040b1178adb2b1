#pragma once

#include "exam/question_bank/m_mt_load_exam.h"
#include "exam/question_bank/u_tab_load_exam.h"
#include "foundation/windows/w_sheet.h"

// The question bank. The menu's other messages go on to the list that is showing and to the tab control.
class w_mt_load_exam : public w_sheet {
  Q_OBJECT

 public:
  w_mt_load_exam();

  Q_INVOKABLE void pfc_reset() { tab_exam.ue_reset(); }
  int pfc_save() override;

  // Enables the commands that apply to the page shown.
  void ue_menuchange();

  u_tab_load_exam tab_exam{*this, margin, margin};

 private:
  static constexpr int margin = 16;

  void open() override;
  void pfc_postopen() override;

  m_mt_load_exam& im_menu = static_cast<m_mt_load_exam&>(menuid());
};
