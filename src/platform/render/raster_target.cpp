#include "platform/render/raster_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rc {

namespace {

uint8_t to8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Bytes R, G, B, A in memory whatever the host's byte order.
uint32_t pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint32_t px;
    uint8_t* p = reinterpret_cast<uint8_t*>(&px);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
    return px;
}

inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Four channels in the 16-bit lanes of one word, so a blend is three multiplies.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
inline uint64_t spread(uint32_t p) {
    uint64_t x = p;
    return (x | (x << 24)) & kLanes;
}
inline uint32_t gather(uint64_t x) {
    x &= kLanes;
    return static_cast<uint32_t>(x | (x >> 24));
}
// Rounded division by 255 of every lane (each below 65536).
inline uint64_t lanesDiv255(uint64_t v) {
    v += 0x0080008000800080ull;
    v += (v >> 8) & kLanes;
    return (v >> 8) & kLanes;
}
// dst = src * a + dst * (1 - a); `srcTimesA` is spread(src with alpha 255) * a.
inline void blend(uint32_t* dst, uint64_t srcTimesA, uint32_t a) {
    *dst = gather(lanesDiv255(srcTimesA + spread(*dst) * (255 - a)));
}

// ceil for pixel bounds; std::ceil is a library call on plain x86-64 and showed up in profiles.
inline int ceilToInt(float x) {
    if (!(x > -1e8f)) x = -1e8f;  // NaN too
    if (!(x < 1e8f)) x = 1e8f;
    int i = static_cast<int>(x);
    return i + (static_cast<float>(i) < x ? 1 : 0);
}

// Runs of one opaque colour, four pixels a store where the CPU allows.
void fillSpan(uint32_t* row, size_t n, uint32_t px) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(px));
    for (; i + 16 <= n; i += 16) {
        auto* p = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(p, v);
        _mm_storeu_si128(p + 1, v);
        _mm_storeu_si128(p + 2, v);
        _mm_storeu_si128(p + 3, v);
    }
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
#endif
    for (; i < n; ++i) row[i] = px;
}

// Runs of one colour over what is there; four pixels at a time where the CPU allows.
void blendSpan(uint32_t* row, int n, uint64_t srcTimesA, uint32_t a) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i ia = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i bias = _mm_set1_epi16(128);
    // The lanes of srcTimesA are already channel * a, in lane order r, b, g, a: put them back in
    // byte order r, g, b, a for the unpacked pixels.
    const uint64_t s = srcTimesA;
    const short r = static_cast<short>(s & 0xFFFF), b = static_cast<short>((s >> 16) & 0xFFFF);
    const short g = static_cast<short>((s >> 32) & 0xFFFF), al = static_cast<short>((s >> 48) & 0xFFFF);
    const __m128i src = _mm_setr_epi16(r, g, b, al, r, g, b, al);
    for (; i + 4 <= n; i += 4) {
        __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
        lo = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, ia), src), bias);
        hi = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, ia), src), bias);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) blend(row + i, srcTimesA, a);
}

// x where an edge crosses the row through y. Always worked out from the edge's upper end, so the two
// triangles that share an edge get exactly the same x and split its pixels without gap or overlap.
struct Edge {
    float x0, y0, slope;
    void set(const Vertex& p, const Vertex& q) {
        const bool pFirst = p.y < q.y || (p.y == q.y && p.x < q.x);
        const Vertex& a = pFirst ? p : q;
        const Vertex& b = pFirst ? q : p;
        x0 = a.x;
        y0 = a.y;
        slope = b.y != a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    }
    float at(float y) const { return x0 + (y - y0) * slope; }
};

}  // namespace

RasterTarget::RasterTarget(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), pack(0, 0, 0, 255)) {}

// The clear colour's alpha is kept: a camera with a see-through background (the icon) gives a PNG
// with one.
void RasterTarget::clear(Color c) {
    fillSpan(pixels_.data(), pixels_.size(), pack(to8(c.r), to8(c.g), to8(c.b), to8(c.a)));
}

void RasterTarget::triangles(const Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    const int nv = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        triangle(v[a], v[b], v[c]);
    }
}

void RasterTarget::triangle(const Vertex& p0, const Vertex& p1, const Vertex& p2) {
    if (p0.color.a <= 0 && p1.color.a <= 0 && p2.color.a <= 0) return;
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::fabs(area) > 1e-9f)) return;  // degenerate, or NaN
    // Top to bottom.
    const Vertex* v[3] = {&p0, &p1, &p2};
    auto above = [](const Vertex* a, const Vertex* b) {
        return a->y < b->y || (a->y == b->y && a->x < b->x);
    };
    if (above(v[1], v[0])) std::swap(v[0], v[1]);
    if (above(v[2], v[1])) std::swap(v[1], v[2]);
    if (above(v[1], v[0])) std::swap(v[0], v[1]);
    const Vertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
    const float xmin = std::min({p0.x, p1.x, p2.x}), xmax = std::max({p0.x, p1.x, p2.x});
    if (!(bottom.y >= -1 && top.y <= height_ + 1 && xmax >= -1 && xmin <= width_ + 1)) return;

    // Rows whose centre lies in [top, bottom).
    const int j0 = std::max(0, ceilToInt(top.y - 0.5f));
    const int j1 = std::min(height_, ceilToInt(bottom.y - 0.5f));
    if (j0 >= j1) return;
    const int imin = std::max(0, ceilToInt(xmin - 0.5f) - 1),
              imax = std::min(width_, ceilToInt(xmax - 0.5f) + 1);

    Edge longEdge, upper, lower;
    longEdge.set(top, bottom);
    upper.set(top, mid);
    lower.set(mid, bottom);
    // Is the long edge on the left? Then the two short ones are on the right.
    const bool longLeft = ((mid.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (mid.y - top.y)) > 0;

    // Colour planes in 0..255.
    const float c0[4] = {p0.color.r * 255, p0.color.g * 255, p0.color.b * 255, p0.color.a * 255};
    const float c1[4] = {p1.color.r * 255, p1.color.g * 255, p1.color.b * 255, p1.color.a * 255};
    const float c2[4] = {p2.color.r * 255, p2.color.g * 255, p2.color.b * 255, p2.color.a * 255};
    float dx[4], dy[4];
    const float ex1 = p1.x - p0.x, ey1 = p1.y - p0.y, ex2 = p2.x - p0.x, ey2 = p2.y - p0.y;
    const float inv = 1.0f / area;
    bool uniform = true, rowUniform = true;
    for (int k = 0; k < 4; ++k) {
        float d1 = c1[k] - c0[k], d2 = c2[k] - c0[k];
        dx[k] = (d1 * ey2 - d2 * ey1) * inv;
        dy[k] = (d2 * ex1 - d1 * ex2) * inv;
        if (d1 != 0 || d2 != 0) uniform = false;
        if (std::fabs(dx[k]) > 1e-3f) rowUniform = false;
    }
    auto to255 = [](float f) -> uint32_t {
        return static_cast<uint32_t>(std::clamp(f + 0.5f, 0.0f, 255.0f));
    };

    // A flat colour: worked out once (or once a row).
    uint32_t flat = 0, flatA = 0;
    uint64_t flatTimesA = 0;
    auto setFlat = [&](float px, float py) {
        uint32_t r = to255(c0[0] + dx[0] * px + dy[0] * py), g = to255(c0[1] + dx[1] * px + dy[1] * py);
        uint32_t b = to255(c0[2] + dx[2] * px + dy[2] * py);
        flatA = to255(c0[3] + dx[3] * px + dy[3] * py);
        flat = pack(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255);
        flatTimesA = spread(flat) * flatA;
    };
    if (uniform) setFlat(0, 0);

    for (int j = j0; j < j1; ++j) {
        const float yc = static_cast<float>(j) + 0.5f;
        const float xLong = longEdge.at(yc), xShort = (yc < mid.y ? upper : lower).at(yc);
        const float xl = longLeft ? xLong : xShort, xr = longLeft ? xShort : xLong;
        // Pixel centres in [xl, xr).
        const int i0 = std::max(imin, ceilToInt(xl - 0.5f));
        const int i1 = std::min(imax, ceilToInt(xr - 0.5f));
        if (i0 >= i1) continue;
        uint32_t* row = pixels_.data() + static_cast<size_t>(j) * static_cast<size_t>(width_);
        const float px = static_cast<float>(i0) + 0.5f - p0.x, py = yc - p0.y;
        if (uniform || rowUniform) {
            if (!uniform) setFlat(px, py);
            if (flatA == 255)
                fillSpan(row + i0, static_cast<size_t>(i1 - i0), flat);
            else if (flatA != 0)
                blendSpan(row + i0, i1 - i0, flatTimesA, flatA);
            continue;
        }
        gradientRow(row, i0, i1, px, py, c0, dx, dy);
    }
}

// One row of a triangle whose colour changes along the row: 16.16 fixed point steps per channel.
void RasterTarget::gradientRow(uint32_t* row, int i0, int i1, float px, float py, const float* c0,
                               const float* dx, const float* dy) {
#ifdef __SSE2__
    __m128 start = _mm_add_ps(_mm_loadu_ps(c0), _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(dx), _mm_set1_ps(px)),
                                                           _mm_mul_ps(_mm_loadu_ps(dy), _mm_set1_ps(py))));
    const __m128 fixed = _mm_set1_ps(65536.0f);
    __m128i c = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(start, fixed), _mm_set1_ps(32768.0f)));
    const __m128i d = _mm_cvttps_epi32(_mm_mul_ps(_mm_loadu_ps(dx), fixed));
    const __m128i zero = _mm_setzero_si128(), max = _mm_set1_epi16(255), bias = _mm_set1_epi16(128);
    const __m128i opaqueAlpha = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 0);
    const __m128i keepColour = _mm_setr_epi16(-1, -1, -1, 0, 0, 0, 0, 0);
    for (int i = i0; i < i1; ++i, c = _mm_add_epi32(c, d)) {
        // Channels as 16-bit lanes r, g, b, a, clamped to 0..255.
        __m128i v = _mm_srai_epi32(c, 16);
        v = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(v, v), zero), max);
        const int a = _mm_extract_epi16(v, 3);
        if (a == 0) continue;
        // Source with alpha 255 (the result stays opaque over an opaque frame), times a.
        __m128i src = _mm_or_si128(_mm_and_si128(v, keepColour), opaqueAlpha);
        __m128i alpha = _mm_shufflelo_epi16(v, 0xFF);
        __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[i])), zero);
        __m128i out = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(dst, _mm_sub_epi16(max, alpha))),
            bias);
        out = _mm_srli_epi16(_mm_add_epi16(out, _mm_srli_epi16(out, 8)), 8);
        row[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
    }
#else
    int32_t c[4], d[4];
    for (int k = 0; k < 4; ++k) {
        c[k] = static_cast<int32_t>((c0[k] + dx[k] * px + dy[k] * py) * 65536.0f + 32768.0f);
        d[k] = static_cast<int32_t>(dx[k] * 65536.0f);
    }
    for (int i = i0; i < i1; ++i) {
        int32_t a = std::clamp(c[3] >> 16, 0, 255);
        if (a != 0) {
            uint32_t src = pack(static_cast<uint8_t>(std::clamp(c[0] >> 16, 0, 255)),
                                static_cast<uint8_t>(std::clamp(c[1] >> 16, 0, 255)),
                                static_cast<uint8_t>(std::clamp(c[2] >> 16, 0, 255)), 255);
            if (a == 255)
                row[i] = src;
            else
                blend(row + i, spread(src) * static_cast<uint32_t>(a), static_cast<uint32_t>(a));
        }
        for (int k = 0; k < 4; ++k) c[k] += d[k];
    }
#endif
}

void RasterTarget::glyph(const GlyphBitmap& g, int x, int y, Color c) {
    const uint32_t a = to8(c.a);
    if (a == 0) return;
    const uint64_t src = spread(pack(to8(c.r), to8(c.g), to8(c.b), 255));
    int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    int sx1 = std::min(g.width, width_ - x), sy1 = std::min(g.height, height_ - y);
    for (int sy = sy0; sy < sy1; ++sy) {
        const uint8_t* mask = g.alpha.data() + static_cast<size_t>(sy) * static_cast<size_t>(g.width);
        uint32_t* row = pixels_.data() + static_cast<size_t>(y + sy) * static_cast<size_t>(width_) + x;
        for (int sx = sx0; sx < sx1; ++sx) {
            uint32_t cov = mask[sx];
            if (!cov) continue;
            uint32_t k = div255(cov * a);
            blend(row + sx, src * k, k);
        }
    }
}

void RasterTarget::disc(Vec2 ctr, float radius, Color c) {
    const uint32_t a = to8(c.a);
    if (a == 0 || !(radius > 0)) return;
    const float reach = radius + 0.5f, inner = radius - 0.5f;
    const int j0 = std::max(0, ceilToInt(ctr.y - reach - 0.5f));
    const int j1 = std::min(height_ - 1, ceilToInt(ctr.y + reach - 0.5f));
    const uint32_t solid = pack(to8(c.r), to8(c.g), to8(c.b), 255);
    const uint64_t src = spread(solid);
    // Fully covered within radius - 0.5, fading to nothing at radius + 0.5; tiny dots fade as a whole.
    const float fade = std::min(1.0f, radius * 2);
    auto edgePixel = [&](uint32_t* px, float dx, float dy) {
        float d2 = dx * dx + dy * dy;
        if (d2 >= reach * reach) return;
        float cover = std::min(1.0f, reach - std::sqrt(d2)) * fade;
        uint32_t k = static_cast<uint32_t>(cover * static_cast<float>(a) + 0.5f);
        if (k >= 255)
            *px = solid;
        else if (k)
            blend(px, src * k, k);
    };
    for (int j = j0; j <= j1; ++j) {
        const float dy = static_cast<float>(j) + 0.5f - ctr.y;
        const float outerHalf = std::sqrt(std::max(0.0f, reach * reach - dy * dy));
        int i0 = std::max(0, ceilToInt(ctr.x - outerHalf - 0.5f)),
            i1 = std::min(width_, ceilToInt(ctr.x + outerHalf - 0.5f));
        if (i0 >= i1) continue;
        uint32_t* row = pixels_.data() + static_cast<size_t>(j) * static_cast<size_t>(width_);
        // The run in the middle that is surely inside: one span.
        int f0 = i1, f1 = i1;
        if (inner > 0 && std::fabs(dy) < inner) {
            const float innerHalf = std::sqrt(inner * inner - dy * dy);
            f0 = std::clamp(ceilToInt(ctr.x - innerHalf - 0.5f), i0, i1);
            f1 = std::clamp(ceilToInt(ctr.x + innerHalf - 0.5f), f0, i1);
        }
        for (int i = i0; i < f0; ++i) edgePixel(row + i, static_cast<float>(i) + 0.5f - ctr.x, dy);
        if (f1 > f0) {
            if (a == 255 && fade >= 1)
                fillSpan(row + f0, static_cast<size_t>(f1 - f0), solid);
            else
                blendSpan(row + f0, f1 - f0, src * static_cast<uint32_t>(a * fade + 0.5f),
                          static_cast<uint32_t>(a * fade + 0.5f));
        }
        for (int i = f1; i < i1; ++i) edgePixel(row + i, static_cast<float>(i) + 0.5f - ctr.x, dy);
    }
}

bool RasterTarget::savePng(const std::string& path, std::string& error) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_,
                                                        height_, 32, pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("cannot wrap the frame: ") + SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace rc
