#pragma once

#include "runtime/data/definition.h"

// The company details and the default address type. It has no table: its form fills and saves it.
extern const dw::definition d_mt_parameters;
