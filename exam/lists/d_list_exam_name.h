#pragma once

#include "runtime/data/definition.h"

// Every exam, by name: `exam_id` and `exam_name`.
extern const dw::definition d_list_exam_name;
