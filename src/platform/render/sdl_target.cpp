/*
 * Carries out drawing calls on an SDL renderer that it borrows. Meshes are converted into a reused
 * vertex buffer and drawn untextured. Each glyph bitmap is turned into a white texture, kept under
 * the bitmap's id and tinted at every draw. The destructor frees these textures, so the target has
 * to go before the SDL renderer does.
 */
#include "platform/render/sdl_target.h"

#include <SDL.h>

#include <algorithm>

namespace rc {

namespace {
// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The clamp comes first because
// converting a float beyond Uint8's range is undefined.
Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
constexpr size_t kMaxGlyphTextures = 4096;
}  // namespace

SdlTarget::SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTarget::~SdlTarget() {
    for (auto& [id, t] : glyphs_) SDL_DestroyTexture(t);
}

int SdlTarget::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlTarget::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlTarget::clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, to8(c.r), to8(c.g), to8(c.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlTarget::triangles(const Mesh& mesh) {
    if (mesh.empty()) return;
    scratch_.resize(mesh.vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(scratch_.data());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        out[i].position = {v.x, v.y};
        out[i].color = {to8(v.color.r), to8(v.color.g), to8(v.color.b), to8(v.color.a)};
        out[i].tex_coord = {0, 0};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, out, static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

SDL_Texture* SdlTarget::textureFor(const GlyphBitmap& g) {
    auto it = glyphs_.find(g.id);
    if (it != glyphs_.end()) return it->second;
    // At the limit the whole map is emptied; glyphs still in use get new textures when next drawn.
    if (glyphs_.size() >= kMaxGlyphTextures) {  // the font cache moved on; start over
        for (auto& [id, t] : glyphs_) SDL_DestroyTexture(t);
        glyphs_.clear();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, g.width, g.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch, which can be more than width * 4 bytes.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < g.width; ++x) {
            // Coverage goes into alpha over white, so colour modulation can give the same texture
            // any text colour.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = g.alpha[static_cast<size_t>(y * g.width + x)];
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    glyphs_[g.id] = t;
    return t;
}

void SdlTarget::glyph(const GlyphBitmap& g, int x, int y, Color c) {
    if (g.width <= 0 || g.height <= 0) return;
    SDL_Texture* t = textureFor(g);
    if (!t) return;
    // The modulation stays on the texture, which all draws of this glyph share, so it is set again
    // before each copy.
    SDL_SetTextureColorMod(t, to8(c.r), to8(c.g), to8(c.b));
    SDL_SetTextureAlphaMod(t, to8(c.a));
    SDL_Rect dst{x, y, g.width, g.height};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

}  // namespace rc
