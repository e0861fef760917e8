/*
 * Opens the font once per pixel size and turns each requested character into an alpha bitmap
 * trimmed to its ink, both on first use. Callers fetch a face for a size first, then pass that
 * face to the glyph and kerning calls. The number of open faces is capped: opening one too many
 * closes the least recently used, and its glyphs go with it.
 */
#include "platform/render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace rc {

namespace {
constexpr size_t kMaxFaces = 24;  // zooming cameras ask for many sizes; keep the recent ones
}

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    // The fonts are closed before TTF_Quit, because SDL_ttf must still be running when they are
    // released.
    for (auto& [size, f] : faces_)
        if (f->font) TTF_CloseFont(f->font);
    faces_.clear();
    if (ttfReady_) TTF_Quit();
}

FontCache::Face* FontCache::face(int pixelSize) {
    // Clamping comes before the lookup, so requests for 400 and 1000 share one face and one cache
    // entry.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) {
        recent_.remove(pixelSize);
        recent_.push_front(pixelSize);
        return it->second.get();
    }
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            error_ = std::string("cannot start the font library: ") + TTF_GetError();
            return nullptr;
        }
        ttfReady_ = true;
    }
    TTF_Font* font = TTF_OpenFont(RC_FONT_FILE, pixelSize);
    if (!font) {
        error_ = std::string("cannot open the font ") + RC_FONT_FILE + ": " + TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto f = std::make_unique<Face>();
    f->font = font;
    f->size = pixelSize;
    f->ascent = TTF_FontAscent(font);
    f->height = TTF_FontHeight(font);
    f->lineSkip = TTF_FontLineSkip(font);
    Face* out = f.get();
    faces_[pixelSize] = std::move(f);
    recent_.push_front(pixelSize);
    // The new size is already at the front of recent_, so this cannot evict the face about to be
    // returned. A Face pointer kept from an earlier call may dangle afterwards.
    evict();
    return out;
}

void FontCache::evict() {
    while (faces_.size() > kMaxFaces) {
        // recent_ and faces_ hold the same sizes, each once, so the find below succeeds. Change
        // them only together.
        int size = recent_.back();
        recent_.pop_back();
        auto it = faces_.find(size);
        if (it->second->font) TTF_CloseFont(it->second->font);
        faces_.erase(it);
    }
}

const FontCache::Glyph& FontCache::glyph(Face& face, uint32_t cp) {
    auto it = face.glyphs.find(cp);
    if (it != face.glyphs.end()) return it->second;
    Glyph g;
    // Ids are not reused: a size that is evicted and opened again gets fresh ones, so a copy kept
    // under an old id is not mistaken for a new glyph.
    g.bitmap.id = nextGlyphId_++;
    uint32_t shown = TTF_GlyphIsProvided32(face.font, cp) ? cp : static_cast<uint32_t>('?');
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, shown, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face.font, shown, SDL_Color{255, 255, 255, 255});
    if (s) {
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            auto alphaAt = [&](int x, int y) {
                Uint32 px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                            y * argb->pitch)[x];
                return static_cast<uint8_t>(px >> 24);
            };
            // Keep only the inked box: blank margins cost blending time on every draw.
            int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    if (alphaAt(x, y)) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
            // With no ink, as for a space, x1 is still -1: the bitmap stays empty and only the
            // advance counts. Inked columns 2 to 6 give a width of 5.
            if (x1 >= x0) {
                g.bitmap.width = x1 - x0 + 1;
                g.bitmap.height = y1 - y0 + 1;
                // The glyph surface starts left of the pen when the glyph overhangs (minx < 0).
                g.bitmap.offsetX = std::min(0, minx) + x0;
                g.bitmap.offsetY = y0;
                g.bitmap.alpha.resize(static_cast<size_t>(g.bitmap.width * g.bitmap.height));
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        g.bitmap.alpha[static_cast<size_t>((y - y0) * g.bitmap.width + (x - x0))] =
                            alphaAt(x, y);
            }
            if (argb != s) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
    }
    // References to unordered_map elements survive rehashing, so the result stays valid until its
    // face is evicted.
    return face.glyphs.emplace(cp, std::move(g)).first->second;
}

int FontCache::kerning(Face& face, uint32_t previous, uint32_t cp) {
    if (!previous) return 0;
    return TTF_GetFontKerningSizeGlyphs32(face.font, previous, cp);
}

}  // namespace rc
