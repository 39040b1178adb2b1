#include "exam/classes.h"

#include "runtime/core/class_registry.h"

void register_exam_classes() {}
