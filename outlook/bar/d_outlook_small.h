#pragma once

#include "runtime/data/definition.h"

// The items of the navigation bar, laid out as small icons. The bar adds the group buttons.
extern const dw::definition d_outlook_small;

// The values of `show_up_picture`.
namespace item_look {
inline constexpr int flat = 0;
inline constexpr int raised = 1;
inline constexpr int lowered = 2;
}  // namespace item_look
