#pragma once

#include "runtime/data/datastore.h"
#include "system/navigation_objects/navigation_object.h"

// What one user or group holds of the navigation, and what it does not.
//
// A change is committed whole or not at all. After a failure it has been rolled back, the transaction has
// the reason, and the rows are to be retrieved again, as they are after a success.
class allocations {
 public:
  enum class outcome { stored, failed, held_through_group };

  allocations();

  // False when they cannot be read, which leaves no rows.
  bool retrieve(const QString& user_or_group);
  const QString& name() const { return name_; }

  // Grants the object, the categories above it and everything below it, as far as they are not held yet.
  outcome allocate(const navigation_object& object);
  // Takes away the name's own allocations of the object and of everything below it.
  outcome withdraw(const navigation_object& object);

  dw::datastore dw_menu;      // held, by the name or by a group of it
  dw::datastore dw_menu_all;  // not held, and every category

 private:
  void grant(const navigation_object& object);
  outcome store();

  QString name_;
};
