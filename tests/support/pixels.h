#pragma once
// Reading colours off grabbed pictures in the window tests.

#include <QColor>
#include <cstdlib>

#include "storage/settings.h"
#include "ui/look.h"

namespace quintok::testing {

// True when a pixel is the expected colour give or take antialiasing.
inline bool Near(const QColor& actual, Color expected, int tolerance = 8)
{
    const QColor want = ToQColor(expected);
    return std::abs(actual.red() - want.red()) <= tolerance
           && std::abs(actual.green() - want.green()) <= tolerance
           && std::abs(actual.blue() - want.blue()) <= tolerance;
}

inline int Brightness(const QColor& c) { return c.red() + c.green() + c.blue(); }

}  // namespace quintok::testing
