/*
 * Enters each window class in the registry under its own name, so that one can be made from a
 * string. This has to run before the first such request.
 */
#include "dravo/classes.h"

#include "dravo/about/w_about.h"
#include "dravo/frame/w_splash.h"
#include "dravo/logon/w_change_password.h"
#include "dravo/logon/w_logon.h"
#include "dravo/lookup/w_maint_lookupcodes.h"
#include "runtime/core/class_registry.h"

void register_dravo_classes() {
  registry::add<w_about>("w_about");
  registry::add<w_change_password>("w_change_password");
  registry::add<w_logon>("w_logon");
  registry::add<w_splash>("w_splash");
  registry::add<w_maint_lookupcodes>("w_maint_lookupcodes");
}
