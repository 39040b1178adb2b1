#include "system/classes.h"

#include "runtime/core/class_registry.h"
#include "system/main_menu/w_dravo_main_menu.h"

void register_system_classes() { registry::add<w_dravo_main_menu>("w_dravo_main_menu"); }
