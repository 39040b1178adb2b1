/*
 * Declares two menus that extend the common report menu.
 */
#pragma once

#include "foundation/menus/m_report.h"

class m_rpt_exam_history : public m_report {
 public:
  m_rpt_exam_history();
};

class m_rpt_question : public m_report {
 public:
  m_rpt_question();
};
