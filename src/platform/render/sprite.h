#pragma once
// Vector sprites: shapes in sprite-local units (world metres at scale 1), loaded from
// content/sprites/NAME.json and shared by every renderer that names them.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rc {

// A flat colour, or a two-stop linear gradient between two sprite-local points.
struct Paint {
    Color color;
    bool gradient = false;
    Vec2 from, to;
    Color fromColor, toColor;
    Color at(Vec2 p) const;
};

struct Shape {
    enum class Kind { Polygon, Circle, Capsule, Stroke };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon outline, stroke points, capsule ends (2)
    Vec2 center;               // circle
    float radius = 0;          // circle, capsule
    float width = 0;           // stroke
    bool closed = false;       // stroke
    bool roundCaps = false;    // open strokes: half discs on both ends
    Paint fill;                // the stroke's colour for strokes
    float outlineWidth = 0;    // filled shapes: an edge line centred on the outline
    Color outlineColor = Color::black();
    std::vector<int> triangles;  // polygon triangulation, made once at load
};

struct Sprite {
    static constexpr const char* kAssetKind = "sprite";
    std::string name;
    std::vector<Shape> shapes;  // drawn in order
    Vec2 boundsMin, boundsMax;  // of every shape, outlines and widths included

    void computeBounds();
};

}  // namespace rc
