#pragma once
#include <vector>

#include "platform/core/math.h"

namespace rc {

// Ear clipping of a simple polygon (either winding). Returns false for outlines that are degenerate or
// cross themselves, leaving `triangles` empty.
bool triangulate(const std::vector<Vec2>& polygon, std::vector<int>& triangles);

// Twice the signed area: positive when counter-clockwise with y up.
float signedArea2(const std::vector<Vec2>& polygon);

}  // namespace rc
