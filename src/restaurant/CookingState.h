#pragma once
// Where a kitchen counter is in cooking its dish.

#include <cstdint>

namespace ks {

enum class CookingState : int32_t {
    Ready = 0,    // free: the player can pick a dish for it
    Cooking = 1,  // the dish counts down on the wall clock
    End = 2,      // done: the dish waits to be collected
};

}  // namespace ks
