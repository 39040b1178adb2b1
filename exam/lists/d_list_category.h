#pragma once

#include "runtime/data/definition.h"

// The categories in the database's order, for a drop-down: by their short names, or with both names.
extern const dw::definition d_list_category;
extern const dw::definition d_list_category_full;
