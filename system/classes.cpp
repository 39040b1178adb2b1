#include "system/classes.h"

#include "runtime/core/class_registry.h"

void register_system_classes() {}
