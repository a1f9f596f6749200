#pragma once
// The window icon's sizes as pixels, painted by the build from the drawing of
// the dice pair (see ui/bakeicon.cpp): a window hands its icon to the X
// server as it is made, before it can be shown, and copying prepared pixels
// costs a fraction of painting them there.

#include <cstdint>
#include <span>

namespace quintok {

struct BakedIcon {
    int Side;                      // width and height, in pixels
    const std::uint32_t* Pixels;   // Side * Side premultiplied ARGB values, row by row
};

// One entry per size the build painted.
std::span<const BakedIcon> BakedWindowIcons();

}  // namespace quintok
