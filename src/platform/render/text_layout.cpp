/*
 * Decodes UTF-8, lays it out as positioned glyphs and wraps it to a width. layoutText() walks the
 * code points with a pen position, records where each line's glyphs begin and end, and shifts the
 * lines sideways once the widest is known. wrapText() measures its candidate lines with the same
 * layout, so wrapping agrees with what is drawn.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/render/font_cache.h"

namespace rc {

float alignX(TextAlignment a) {
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 here, and
    // 5 / 3 = 1 gives 0.5 in alignY().
    int col = static_cast<int>(a) % 3;
    return col * 0.5f;
}

float alignY(TextAlignment a) {
    int row = static_cast<int>(a) / 3;
    return row * 0.5f;
}

// i must be below s.size() on entry, and it moves on by at least one byte, so a loop over the text
// ends.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Catches a stray continuation byte as well as a sequence cut off by the end of the text.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and 3 << 6 | 0x29
    // is 0xE9.
    uint32_t cp = c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool layoutText(std::string_view text, int pixelSize, TextAlignment align, TextRun& out) {
    // Cleared before the font is looked up, so a failure leaves an empty run, not the previous
    // text.
    out.glyphs.clear();
    out.width = out.height = 0;
    FontCache& cache = FontCache::instance();
    FontCache::Face* face = cache.face(pixelSize);
    if (!face) return false;

    struct Line {
        size_t first, end;
        int width;
    };
    std::vector<Line> lines;
    size_t lineStart = 0;
    int pen = 0, lineRight = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            // The larger of the two is the width, since a glyph's bitmap can reach past its
            // advance and trailing spaces move only the pen.
            lines.push_back({lineStart, out.glyphs.size(), std::max(pen, lineRight)});
            lineStart = out.glyphs.size();
            pen = lineRight = 0;
            prev = 0;
            continue;
        }
        if (cp == '\r') continue;
        pen += cache.kerning(*face, prev, cp);
        const FontCache::Glyph& g = cache.glyph(*face, cp);
        int y = static_cast<int>(lines.size()) * face->lineSkip;
        if (g.bitmap.width > 0) {
            // Points at the cache's own bitmap, so the run is usable only while the cache keeps
            // that glyph.
            out.glyphs.push_back({&g.bitmap, pen + g.bitmap.offsetX, y + g.bitmap.offsetY});
            lineRight = std::max(lineRight, pen + g.bitmap.offsetX + g.bitmap.width);
        }
        pen += g.advance;
        prev = cp;
    }
    // Adds the last line even if empty, so lines.size() - 1 below cannot wrap round.
    lines.push_back({lineStart, out.glyphs.size(), std::max(pen, lineRight)});

    for (const Line& l : lines) out.width = std::max(out.width, l.width);
    out.height = static_cast<int>(lines.size() - 1) * face->lineSkip + face->height;
    float ax = alignX(align);
    for (const Line& l : lines) {
        int shift = static_cast<int>((out.width - l.width) * ax);
        for (size_t k = l.first; k < l.end; ++k) out.glyphs[k].x += shift;
    }
    return true;
}

std::vector<std::string> wrapText(const std::string& text, int px, int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    TextRun run;
    auto fits = [&](const std::string& s) {
        // Without a font everything fits, and only '\n' breaks lines.
        return !layoutText(s, px, TextAlignment::UpperLeft, run) || run.width <= maxWidth;
    };
    size_t i = 0;
    while (i <= text.size()) {
        size_t end = text.find_first_of(" \n", i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word too wide by itself stays whole on its own line, because an empty line takes any
        // word.
        if (!line.empty() && !fits(candidate)) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        if (end < text.size() && text[end] == '\n') {
            lines.push_back(line);
            line.clear();
        }
        i = end + 1;
    }
    // A final empty line is dropped: "a\n" gives one line, while "a\n\nb" keeps the blank one
    // between.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace rc
