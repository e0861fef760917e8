#pragma once
// Collects one frame's triangles and hands them to the target in order; glyphs flush what came before.
#include <vector>

#include "platform/render/affine.h"
#include "platform/render/draw_target.h"
#include "platform/render/text_layout.h"

namespace rc {

struct Sprite;

class Painter {
  public:
    explicit Painter(DrawTarget& target) : target_(target) {}
    ~Painter() { flush(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    DrawTarget& target() { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    // Outline and colours in target pixels (see mesh_builder.h).
    void fillPath(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                  const std::vector<int>& triangles = {});
    void fillBand(const std::vector<Vec2>& left, const std::vector<Vec2>& right,
                  const std::vector<Color>& colors, bool closed, bool fadeEnds = true);
    // A polyline in some local space: widths are local too, so a scaled line gets wider.
    void stroke(const std::vector<Vec2>& points, const std::vector<float>& widths,
                const std::vector<Color>& colors, bool closed, const Affine& toPixels, bool fadeEnds = true);
    void circle(Vec2 center, float radius, Color color, const Affine& toPixels);
    // A flat round dot (particles, round stroke ends): the target's own disc when it has one.
    void dot(Vec2 center, float radius, Color color, const Affine& toPixels);
    void rect(float x0, float y0, float x1, float y1, Color color);  // target pixels
    void sprite(const Sprite& sprite, const Affine& toPixels, Color tint);
    // Top left of the block at (x, y) in target pixels.
    void text(const TextRun& run, int x, int y, Color color);

    // True when the box (target pixels) can touch the target at all.
    bool visible(float x0, float y0, float x1, float y1) const;

    void flush();

  private:
    DrawTarget& target_;
    Mesh mesh_;
    // Scratch buffers, reused frame after frame.
    std::vector<Vec2> pts_, left_, right_, outline_;
    std::vector<Color> colors_, bandColors_, outlineColors_;
    std::vector<float> widths_, strokeWidths_;
    std::vector<int> kept_;
};

}  // namespace rc
