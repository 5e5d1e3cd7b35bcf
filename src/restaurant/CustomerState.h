#pragma once
// What a customer in the line is doing.

#include <cstdint>

namespace ks {

enum class CustomerState : int32_t {
    Wait = 0,       // standing still
    GetFood = 1,    // turning round with the dish, then walking off
    MoveFront = 2,  // walking up to a place nearer the front
    Return = 3,     // fading in at the back of the line
};

}  // namespace ks
