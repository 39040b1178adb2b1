/*
 * Enters the exam windows in the class registry under their names, so that they can be made from a
 * string; it must run before one of these names is first looked up.
 */
#include "exam/classes.h"

#include "exam/engine/w_dravo_standard_exam.h"
#include "exam/matrix/w_maint_exam_matrix.h"
#include "exam/question_bank/w_mt_load_exam.h"
#include "exam/reports/w_rpt_exam_history.h"
#include "exam/reports/w_rpt_question.h"
#include "runtime/core/class_registry.h"

void register_exam_classes() {
  registry::add<w_dravo_standard_exam>("w_dravo_standard_exam");
  registry::add<w_maint_exam_matrix>("w_maint_exam_matrix");
  registry::add<w_mt_load_exam>("w_mt_load_exam");
  registry::add<w_rpt_exam_history>("w_rpt_exam_history");
  registry::add<w_rpt_question>("w_rpt_question");
}
