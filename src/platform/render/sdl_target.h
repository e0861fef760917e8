#pragma once
// Draws into an SDL renderer (the window): triangles through SDL_RenderGeometry, glyphs as textures.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_target.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rc {

class SdlTarget final : public DrawTarget {
  public:
    explicit SdlTarget(SDL_Renderer* renderer);
    ~SdlTarget() override;
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    int width() const override;
    int height() const override;
    void clear(Color c) override;
    void triangles(const Mesh& mesh) override;
    void glyph(const GlyphBitmap& g, int x, int y, Color c) override;

  private:
    SDL_Texture* textureFor(const GlyphBitmap& g);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, SDL_Texture*> glyphs_;
    std::vector<uint8_t> scratch_;  // SDL_Vertex array
};

}  // namespace rc
