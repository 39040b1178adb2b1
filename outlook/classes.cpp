#include "outlook/classes.h"

#include "outlook/contact/u_pane_contact.h"
#include "runtime/core/class_registry.h"

void register_outlook_classes() { registry::add<u_pane_contact>("u_pane_contact"); }
