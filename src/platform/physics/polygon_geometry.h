#pragma once
// Polygon clean-up before Box2D sees it: Box2D asserts (and aborts) on degenerate or concave input and
// takes at most eight corners, so outlines are welded, checked and split into convex pieces here.
#include <vector>

#include "platform/core/math.h"

namespace rc::geom {

// Corners closer than this are one corner to Box2D.
constexpr float kWeldDistance = 0.0025f;
// Smallest piece area Box2D is given, well above what its centroid code rejects.
constexpr float kMinArea = 1e-5f;
constexpr int kMaxCorners = 8;

float signedArea(const std::vector<Vec2>& poly);
// Counter-clockwise hull without welded or collinear corners; empty when the points have no area.
std::vector<Vec2> convexHull(std::vector<Vec2> points);
bool isConvex(const std::vector<Vec2>& ccwPoly);

// Splits a simple outline (either winding) into convex pieces of at most eight corners, each with
// at least kMinArea. A self-crossing outline falls back to its hull and sets `usedHull`.
std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> outline, bool* usedHull = nullptr);

}  // namespace rc::geom
