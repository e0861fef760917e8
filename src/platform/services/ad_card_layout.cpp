/*
 * Sizes the advert card and its close button from the screen's shorter side, with the panel also
 * capped by width and height.
 */
#include "platform/services/ad_card_layout.h"

#include <algorithm>

namespace rc {

AdCardLayout adCardLayout(Vec2 screen) {
    const float w = std::max(1.0f, screen.x), h = std::max(1.0f, screen.y);
    const float shortSide = std::min(w, h);
    AdCardLayout l;
    l.unit = shortSide / 20;
    // At 1920 by 1080, min(1689.6, 1512) gives a width of 1512.
    l.panel.width = std::min(w * 0.88f, shortSide * 1.4f);
    l.panel.height = std::min(h * 0.8f, shortSide * 0.82f);
    l.panel.x = (w - l.panel.width) / 2;
    l.panel.y = (h - l.panel.height) / 2;
    const float button = std::max(28.0f, shortSide * 0.1f), margin = button * 0.3f;
    l.close = {l.panel.xMax() - margin - button, l.panel.yMax() - margin - button, button, button};
    return l;
}

}  // namespace rc
