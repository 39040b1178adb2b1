/*
 * Enters seven classes in the registry, each under a string that repeats its C++ name. The
 * compiler does not compare the two, so renaming a class means changing both here. The function
 * has to run before one of these names is looked up.
 */
#include "system/classes.h"

#include "runtime/core/class_registry.h"
#include "system/main_menu/w_dravo_main_menu.h"
#include "system/navigation_objects/w_sec_object_allocation.h"
#include "system/navigation_objects/w_sec_object_maintenance.h"
#include "system/parameters/w_mt_parameters.h"
#include "system/search/n_cst_dwsrv_search.h"
#include "system/users/w_sec_password_maint.h"
#include "system/users/w_sec_usergroup_maint.h"

void register_system_classes() {
  registry::add<n_cst_dwsrv_search>("n_cst_dwsrv_search");
  registry::add<w_dravo_main_menu>("w_dravo_main_menu");
  registry::add<w_mt_parameters>("w_mt_parameters");
  registry::add<w_sec_object_allocation>("w_sec_object_allocation");
  registry::add<w_sec_object_maintenance>("w_sec_object_maintenance");
  registry::add<w_sec_password_maint>("w_sec_password_maint");
  registry::add<w_sec_usergroup_maint>("w_sec_usergroup_maint");
}
