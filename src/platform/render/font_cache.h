#pragma once
// DejaVu Sans at whole pixel sizes, with every glyph rendered once and kept. Process-wide: fonts are
// slow to open and the same sizes come back every frame.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/draw_target.h"

typedef struct _TTF_Font TTF_Font;

namespace rc {

class FontCache {
  public:
    static FontCache& instance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    struct Glyph {
        GlyphBitmap bitmap;
        int advance = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        int ascent = 0, height = 0, lineSkip = 0;
        std::unordered_map<uint32_t, Glyph> glyphs;
    };

    // Null when the font cannot be opened; `error()` says why (once logged by the caller).
    Face* face(int pixelSize);
    const Glyph& glyph(Face& face, uint32_t codepoint);
    int kerning(Face& face, uint32_t previous, uint32_t codepoint);
    const std::string& error() const { return error_; }

    static constexpr int kMinSize = 2;
    static constexpr int kMaxSize = 400;

  private:
    FontCache() = default;
    void evict();

    std::string error_;
    bool ttfReady_ = false;
    std::map<int, std::unique_ptr<Face>> faces_;
    std::list<int> recent_;  // most recently used size first
    uint64_t nextGlyphId_ = 1;
};

}  // namespace rc
