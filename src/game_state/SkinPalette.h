#pragma once
// The fighters' body colours, chosen in the menu by palette index.
#include "platform/core/math.h"

namespace rc {

class SkinPalette {
  public:
    static constexpr int kCount = 15;
    // Opaque; an index outside the palette wraps into it.
    static Color of(int index);
    // One step up or down, wrapping 14 -> 0 and 0 -> 14 (and anything out of range back in).
    static int next(int index);
    static int previous(int index);
};

}  // namespace rc
