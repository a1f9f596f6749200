#pragma once
// The colour value the settings store and the windows paint with.

#include <cstdint>

namespace quintok {

// A colour as the options file holds it: 0x00BBGGRR, red in the lowest byte.
using Color = std::int32_t;

}  // namespace quintok
