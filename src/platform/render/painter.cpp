/*
 * Turns shapes, strokes, sprites and text into calls on the draw target. Filled shapes and bands
 * pile up in mesh_, which goes out when it grows large, when a glyph run or target-drawn disc
 * needs its place in the order, and on destruction. Local-space shapes are built first and moved
 * to pixels afterwards. The member vectors are shared scratch, so a method that calls another one
 * must not count on a buffer the callee refills: circle() overwrites pts_ and colors_, stroke()
 * the band buffers.
 */
#include "platform/render/painter.h"

#include <algorithm>

#include "platform/render/mesh_builder.h"
#include "platform/render/sprite.h"

namespace rc {

namespace {
// Compared after a shape is appended, so a batch can exceed this by the size of its last shape.
constexpr size_t kFlushVertices = 1 << 16;
}

void Painter::flush() {
    if (!mesh_.empty()) target_.triangles(mesh_);
    mesh_.clear();
}

void Painter::fillPath(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                       const std::vector<int>& triangles) {
    rc::fillPath(mesh_, points, colors, triangles);
    if (mesh_.vertices.size() > kFlushVertices) flush();
}

void Painter::fillBand(const std::vector<Vec2>& left, const std::vector<Vec2>& right,
                       const std::vector<Color>& colors, bool closed, bool fadeEnds) {
    rc::fillBand(mesh_, left, right, colors, closed, fadeEnds);
    if (mesh_.vertices.size() > kFlushVertices) flush();
}

void Painter::stroke(const std::vector<Vec2>& points, const std::vector<float>& widths,
                     const std::vector<Color>& colors, bool closed, const Affine& toPixels, bool fadeEnds) {
    widths_.resize(widths.size());
    // Half of the full width goes to each side of the line; a negative width counts as zero.
    for (size_t i = 0; i < widths.size(); ++i) widths_[i] = std::max(0.0f, widths[i]) * 0.5f;
    bandEdges(points, widths_, closed, left_, right_, kept_);
    if (kept_.size() < 2) return;
    bandColors_.clear();
    // kept_ holds indexes into points, so if it is {0, 2, 3} the band takes colours 0, 2 and 3.
    for (int k : kept_) bandColors_.push_back(colors[static_cast<size_t>(k)]);
    // The edges were built in local units, so this transform scales the line's width along with
    // its path.
    transformPoints(left_, toPixels);
    transformPoints(right_, toPixels);
    // Two points cannot enclose anything, so such a line is drawn open even when closed is asked
    // for.
    fillBand(left_, right_, bandColors_, closed && kept_.size() > 2, fadeEnds);
}

void Painter::circle(Vec2 center, float radius, Color color, const Affine& toPixels) {
    // The segment count follows the radius in pixels: radius 0.5 at scale 40 is divided as a
    // 20-pixel circle.
    circlePath(pts_, center, radius, circleSegments(radius * toPixels.maxScale()));
    transformPoints(pts_, toPixels);
    colors_.assign(pts_.size(), color);
    fillPath(pts_, colors_);
}

void Painter::dot(Vec2 center, float radius, Color color, const Affine& toPixels) {
    if (!target_.drawsDiscs()) {
        circle(center, radius, color, toPixels);
        return;
    }
    flush();  // keep the order of what came before
    target_.disc(toPixels.apply(center), radius * toPixels.maxScale(), color);
}

void Painter::rect(float x0, float y0, float x1, float y1, Color color) {
    pts_ = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    colors_.assign(4, color);
    fillPath(pts_, colors_);
}

void Painter::sprite(const Sprite& sprite, const Affine& toPixels, Color tint) {
    const float scale = toPixels.maxScale();
    for (const Shape& s : sprite.shapes) {
        switch (s.kind) {
            case Shape::Kind::Polygon:
                pts_ = s.points;
                break;
            case Shape::Kind::Circle:
                circlePath(pts_, s.center, s.radius, circleSegments(s.radius * scale));
                break;
            case Shape::Kind::Capsule:
                capsulePath(pts_, s.points[0], s.points[1], s.radius, circleSegments(s.radius * scale));
                break;
            case Shape::Kind::Stroke:
                pts_ = s.points;
                break;
        }
        // Paint is evaluated in sprite space, before the points move to pixels.
        colors_.resize(pts_.size());
        for (size_t i = 0; i < pts_.size(); ++i) colors_[i] = s.fill.at(pts_[i]) * tint;
        if (s.kind == Shape::Kind::Stroke) {
            strokeWidths_.assign(pts_.size(), s.width);
            stroke(pts_, strokeWidths_, colors_, s.closed, toPixels);
            if (s.roundCaps && !s.closed) {
                // Copies, because dot() may fall back to circle(), which refills pts_ and colors_
                // before the second cap is drawn.
                Vec2 first = pts_.front(), last = pts_.back();
                Color c0 = colors_.front(), c1 = colors_.back();
                dot(first, s.width * 0.5f, c0, toPixels);
                dot(last, s.width * 0.5f, c1, toPixels);
            }
            continue;
        }
        // Saved before the move to pixels, since stroke() applies toPixels itself and would
        // otherwise transform the points twice.
        if (s.outlineWidth > 0) outline_ = pts_;
        transformPoints(pts_, toPixels);
        // Shared empty list, the same as fillPath's default; being an lvalue, it lets the
        // conditional below bind by reference without copying s.triangles.
        static const std::vector<int> convex;
        fillPath(pts_, colors_, s.kind == Shape::Kind::Polygon ? s.triangles : convex);
        if (s.outlineWidth > 0) {
            strokeWidths_.assign(outline_.size(), s.outlineWidth);
            outlineColors_.assign(outline_.size(), s.outlineColor * tint);
            stroke(outline_, strokeWidths_, outlineColors_, true, toPixels);
        }
    }
}

void Painter::text(const TextRun& run, int x, int y, Color color) {
    if (run.glyphs.empty() || color.a <= 0) return;
    // Glyphs bypass mesh_, so the pending triangles must reach the target first or they would
    // cover the text.
    flush();
    for (const auto& g : run.glyphs) target_.glyph(*g.glyph, x + g.x, y + g.y, color);
}

bool Painter::visible(float x0, float y0, float x1, float y1) const {
    // Two pixels of slack on each side: with a width of 100, a box starting at x = 101 still
    // counts, one at 103 does not.
    return x1 >= -2 && y1 >= -2 && x0 <= static_cast<float>(width()) + 2 &&
           y0 <= static_cast<float>(height()) + 2;
}

}  // namespace rc
