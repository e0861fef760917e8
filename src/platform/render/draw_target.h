#pragma once
// Where a frame goes: the window's SDL renderer or our own rasterizer on a surface. The scene is
// drawn once into triangles and glyphs; targets only fill them.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace rc {

// Target pixels: origin top left, y down (screen coordinates are flipped once, in the view).
struct Vertex {
    float x = 0, y = 0;
    Color color;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // triangles
    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

// One rendered glyph as coverage; `id` lets targets keep their own copies (textures).
struct GlyphBitmap {
    uint64_t id = 0;
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;  // from the pen position and the top of the line
    std::vector<uint8_t> alpha;    // width * height, row major
};

class DrawTarget {
  public:
    virtual ~DrawTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void clear(Color c) = 0;
    // Straight (not premultiplied) alpha, blended over what is there.
    virtual void triangles(const Mesh& mesh) = 0;
    virtual void glyph(const GlyphBitmap& g, int x, int y, Color c) = 0;
    // Targets that fill round dots themselves (particles) say so; others get them as meshes.
    virtual bool drawsDiscs() const { return false; }
    virtual void disc(Vec2 /*center*/, float /*radius*/, Color /*color*/) {}
};

}  // namespace rc
