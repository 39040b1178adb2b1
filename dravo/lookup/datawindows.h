#pragma once

#include "runtime/data/definition.h"

extern const dw::definition d_emaint_lookup_code_arg;       // the selector
extern const dw::definition d_emaint_lookup_code_arg_hide;  // every code, offered or not
extern const dw::definition d_emaint_lookup_code;           // the values of every code
