/*
 * Places and draws text either at a point in the world or inside a UI rectangle. Both ways turn
 * the font size into whole pixels, lay the text out into run_ and pass that run to the painter
 * with a top left corner derived from the alignment.
 */
#include "platform/render/text_label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/canvas.h"
#include "platform/render/painter.h"
#include "platform/render/rect.h"

namespace rc {

// Searches from the label's own object upwards, so the nearest canvas wins; null means there is
// none.
Canvas* TextLabel::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->get<Canvas>()) return c;
    return nullptr;
}

void TextLabel::draw(Painter& painter, const View& view) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    Vec3 scale = transform().lossyScale();
    // With fontSize 50, scale 2 and 64 pixels per unit this is 50 * 0.01 * 2 * 64 = 64 pixels. A
    // mirrored object has a negative scale, hence fabs.
    float px = static_cast<float>(fontSize) * kWorldUnitsPerPoint * std::fabs(scale.y) * view.pixelsPerUnit;
    // Written as a negation so that NaN is turned away too, before it reaches lround.
    if (!(px >= 1.0f)) return;
    if (!layoutText(text, static_cast<int>(std::lround(px)), alignment, run_)) return;
    Vec2 at = view.worldToPixels.apply(transform().position().xy());
    int x = static_cast<int>(std::lround(at.x - run_.width * alignX(alignment)));
    int y = static_cast<int>(std::lround(at.y - run_.height * alignY(alignment)));
    if (!painter.visible(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + run_.width),
                         static_cast<float>(y + run_.height)))
        return;
    if (outlineColor.a > 0) {
        // The ring is eight copies of the text shifted by d, at 54 pixels 54 / 18 = 3, drawn first
        // so the letters cover their middle.
        const int d = std::max(1, static_cast<int>(std::lround(px / 18)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) painter.text(run_, x + dx * d, y + dy * d, outlineColor);
    }
    painter.text(run_, x, y, color);
}

void TextLabel::drawInRect(Painter& painter, const Rect& r, float canvasScale, float screenHeight) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    float px = static_cast<float>(fontSize) * canvasScale;
    if (!(px >= 1.0f)) return;
    if (!layoutText(text, static_cast<int>(std::lround(px)), alignment, run_)) return;
    // Rect is y up; the block is placed from its top left in target pixels.
    float top = screenHeight - r.yMax();
    // Alignment divides the spare room: a run 80 wide centred in a rect 200 wide starts 60 pixels
    // in. A run wider than the rect overhangs it.
    int x = static_cast<int>(std::lround(r.x + (r.width - run_.width) * alignX(alignment)));
    int y = static_cast<int>(std::lround(top + (r.height - run_.height) * alignY(alignment)));
    painter.text(run_, x, y, color);
}

}  // namespace rc
