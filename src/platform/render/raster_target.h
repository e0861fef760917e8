#pragma once
// Our own span rasterizer into an RGBA buffer: the software path of screenshots and benchmarks.
// SDL's software renderer fills triangles several times slower than a frame can afford.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/draw_target.h"

namespace rc {

class RasterTarget final : public DrawTarget {
  public:
    RasterTarget(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void clear(Color c) override;
    void triangles(const Mesh& mesh) override;
    void glyph(const GlyphBitmap& g, int x, int y, Color c) override;
    bool drawsDiscs() const override { return true; }
    // Coverage from the distance to the centre: the same soft pixel edge as the meshes' fringe.
    void disc(Vec2 center, float radius, Color c) override;

    // Bytes R, G, B, A per pixel, rows top to bottom.
    const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    uint8_t* pixels() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    int pitch() const { return width_ * 4; }
    bool savePng(const std::string& path, std::string& error) const;

  private:
    void triangle(const Vertex& v0, const Vertex& v1, const Vertex& v2);
    void gradientRow(uint32_t* row, int i0, int i1, float px, float py, const float* c0, const float* dx,
                     const float* dy);

    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace rc
