#pragma once
// Lines of text laid out in pixels from the font cache, ready to be placed and drawn.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect.h"
#include "platform/render/draw_target.h"

namespace rc {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
RC_ENUM_NAMES(TextAlignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")

// 0 left / top, 0.5 centre, 1 right / bottom.
float alignX(TextAlignment a);
float alignY(TextAlignment a);

struct TextRun {
    struct Placed {
        const GlyphBitmap* glyph;
        int x, y;  // top left of the bitmap from the top left of the block
    };
    std::vector<Placed> glyphs;
    int width = 0, height = 0;
};

// Lines split at '\n', each aligned horizontally inside the block. False when no font is available.
bool layoutText(std::string_view utf8, int pixelSize, TextAlignment align, TextRun& out);

// Next code point of UTF-8 text; malformed bytes read as U+FFFD, one byte each.
uint32_t nextCodepoint(std::string_view s, size_t& i);

// Greedy word wrap by the laid-out width; '\n' starts a new line.
std::vector<std::string> wrapText(const std::string& text, int pixelSize, int maxWidth);

}  // namespace rc
