#include "weapons/solidEncre.h"

#include <cmath>

namespace rc {

void solidEncre::awake() { DimChanger = 0.5f; }

void solidEncre::fixedUpdate() {
    Vec3 s = transform().localScale();
    float x = s.x, y = s.y;
    if (std::abs(std::abs(x) - std::abs(y)) <= kSquareWithin) {
        // Start from the piece as it is: a piece drawn square at once must not take the sizes left
        // over from its last use (or zero, never used).
        xDim = x;
        yDim = y;
        if (xDim > kLargestSide) {
            xDim -= DimChanger;
            yDim = xDim;
        }
    } else if (x > y) {
        xDim = x - 0.25f * std::abs(x - y);
        yDim = y + 0.25f * std::abs(x - y);
    } else {
        xDim = x + 0.25f * std::abs(y - x);
        yDim = y - 0.25f * std::abs(y - x);
    }
    transform().setLocalScale({xDim, yDim, 1});
}

}  // namespace rc
