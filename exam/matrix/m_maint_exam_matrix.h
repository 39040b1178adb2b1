#pragma once

#include "foundation/menus/m_master.h"

// The standard menu, with the matrix file and Delete All at the end of Edit.
class m_maint_exam_matrix : public m_master {
 public:
  m_maint_exam_matrix();
};
