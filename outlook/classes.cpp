#include "outlook/classes.h"

#include "runtime/core/class_registry.h"

void register_outlook_classes() {}
