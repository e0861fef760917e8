#pragma once
// Anti-aliased fills in target pixels: every edge gets a 1-pixel fringe that fades to transparent,
// half inside and half outside the exact edge.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/affine.h"
#include "platform/render/draw_target.h"

namespace rc {

// A closed outline, one colour per point. `triangles` index into the outline; empty means convex.
void fillPath(Mesh& mesh, const std::vector<Vec2>& points, const std::vector<Color>& colors,
              const std::vector<int>& triangles = {});

// A band between matching left and right edge points (a thick polyline), one colour per pair.
// Bands thinner than a pixel fade instead of vanishing. Open bands also fade at both ends, unless
// something covers them anyway (a particle's trail ends under the particle and at zero width).
void fillBand(Mesh& mesh, const std::vector<Vec2>& left, const std::vector<Vec2>& right,
              const std::vector<Color>& colors, bool closed, bool fadeEnds = true);

// Left and right edges of a polyline of the given half widths, mitred at the joins; consecutive
// duplicate points are dropped (`kept` tells which survived, for per-point data).
void bandEdges(const std::vector<Vec2>& points, const std::vector<float>& halfWidths, bool closed,
               std::vector<Vec2>& left, std::vector<Vec2>& right, std::vector<int>& kept);

// Points of a circle or capsule outline, counter-clockwise, fine enough for `pixelRadius`.
int circleSegments(float pixelRadius);
void circlePath(std::vector<Vec2>& out, Vec2 center, float radius, int segments);
void capsulePath(std::vector<Vec2>& out, Vec2 a, Vec2 b, float radius, int segments);

void transformPoints(std::vector<Vec2>& pts, const Affine& m);

}  // namespace rc
