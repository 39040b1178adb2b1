#pragma once

#include "runtime/data/definition.h"

// The navigation objects that a name holds, itself or through a group that it is a direct member of. The
// argument is a user or group name in any letter case. Saving its rows writes the allocations.
extern const dw::definition d_menu;
