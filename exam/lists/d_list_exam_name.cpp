/*
 * Lists exams sorted by name through the definition's own sort, not the SELECT; exam_id is fetched
 * without being shown, so that a drop-down can store it.
 */
#include "exam/lists/d_list_exam_name.h"

using namespace dw;

const definition d_list_exam_name{
    .select = "SELECT exam_id, exam_name FROM exam",
    .columns = {{"exam_id", number}, {"exam_name", text(255)}},
    .sort = "exam_name A",
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("exam_name", "Exam Name", {9, 8, 1696, 68}).filling()}},
    .detail = {.height = 76, .objects = {column("exam_name", {9, 4, 1696, 68}).filling()}},
};
