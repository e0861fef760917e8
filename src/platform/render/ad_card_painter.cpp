/*
 * Paints the advert card straight into target pixels, reading its whole state afresh from the
 * advert services on each call. The layout comes with y up, so its edges are flipped against the
 * target height before use. Painting runs back to front, because later shapes cover earlier ones:
 * dimming, shadow, frame, panel, text, fighters, bar, close button. Text flows down from the top
 * through a running y while the footer is placed up from the bottom, and the fighters get whatever
 * room remains between them.
 */
#include "platform/render/ad_card_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/services/ad_card_layout.h"
#include "platform/services/ad_services.h"
#include "platform/services/house_ad_backend.h"

namespace rc {

namespace {

constexpr float kPi = 3.14159265f;

// A convex rounded box in target pixels (y down), coloured top to bottom.
void roundedBox(Painter& p, float x0, float y0, float x1, float y1, float radius, Color top, Color bottom) {
    // Half the shorter side is the most a corner can take before arcs overlap: a 100 by 20 box
    // asked for radius 30 gets 10.
    radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
    std::vector<Vec2> pts;
    std::vector<Color> colors;
    const Vec2 corners[4] = {{x1 - radius, y0 + radius},
                             {x0 + radius, y0 + radius},
                             {x0 + radius, y1 - radius},
                             {x1 - radius, y1 - radius}};
    constexpr int kArc = 8;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kArc; ++i) {
            // Each corner sweeps a quarter turn, starting at the angle where the previous one
            // ended. The sine is negated because y runs down, so the order is top right, top left,
            // bottom left, bottom right. Both arc ends are included, and the jump to the next
            // corner's first point forms the straight side.
            float a = (static_cast<float>(c) + static_cast<float>(i) / kArc) * kPi / 2;
            Vec2 pt = corners[c] + Vec2{std::cos(a), -std::sin(a)} * radius;
            pts.push_back(pt);
            colors.push_back(Color::lerp(top, bottom, (pt.y - y0) / std::max(1.0f, y1 - y0)));
        }
    p.fillPath(pts, colors);
}

// Lines centred on x, starting at top; returns the y below them.
int centredLines(Painter& p, const std::vector<std::string>& lines, int px, float x, int top, Color c) {
    TextRun run;
    for (const std::string& line : lines) {
        // A failed layout ends the block, so later lines are not drawn and the returned y covers
        // only those that were.
        if (!layoutText(line, px, TextAlignment::UpperCenter, run)) break;
        p.text(run, static_cast<int>(x - static_cast<float>(run.width) / 2), top, c);
        top += run.height;
    }
    return top;
}

// A stick fighter `size` pixels tall standing at `feet`, facing right (dir 1) or left (-1), sword up.
void fighter(Painter& p, Vec2 feet, float size, float dir, Color body, Color blade) {
    const Affine px;
    const float w = size * 0.07f;
    auto line = [&](Vec2 a, Vec2 b, float width, Color c) {
        p.stroke({a, b}, {width, width}, {c, c}, false, px, false);
    };
    // Minus is up here. At size 100 the hip is 45 pixels above the feet, the neck 80 and the sword
    // tip 112, so the blade reaches higher than `size`.
    Vec2 hip = feet + Vec2{0, -size * 0.45f}, neck = feet + Vec2{0, -size * 0.8f};
    Vec2 hand = neck + Vec2{dir * size * 0.3f, size * 0.1f};
    line(feet + Vec2{-size * 0.16f, 0}, hip, w, body);
    line(feet + Vec2{size * 0.16f, 0}, hip, w, body);
    line(hip, neck, w, body);
    line(neck, neck + Vec2{-dir * size * 0.22f, size * 0.2f}, w, body);
    line(neck, hand, w, body);
    line(hand, hand + Vec2{dir * size * 0.32f, -size * 0.42f}, w * 0.8f, blade);
    p.circle(neck + Vec2{0, -size * 0.12f}, size * 0.11f, body, px);
}

std::string seconds(float s) {
    // Rounds up, so 4.2 shows 5 and the count reaches 0 only at the end. The small slack stops
    // float noise such as 5.0005 from showing 6.
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s) - 1e-3f)));
}

}  // namespace

void drawAdCard(World& world, Painter& painter) {
    AdServices& ads = world.service<AdServices>();
    const AdCard& card = ads.card();
    if (!card.visible) return;
    // Comes after the visibility test, so a hidden card is never reported as drawn.
    ads.cardDrawn();
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    const AdCardLayout l = adCardLayout({w, h});
    const Rect& r = l.panel;
    // Layout rects are y up; the painter's pixels run down.
    const float top = h - r.yMax(), bottom = h - r.y;
    const bool video = card.kind == AdKind::Rewarded;

    painter.rect(0, 0, w, h, Color(0.02f, 0.03f, 0.06f, 0.78f));
    roundedBox(painter, r.x + l.unit * 0.25f, top + l.unit * 0.35f, r.xMax() + l.unit * 0.25f,
               bottom + l.unit * 0.35f, l.unit, Color(0, 0, 0, 0.35f), Color(0, 0, 0, 0.35f));
    roundedBox(painter, r.x, top, r.xMax(), bottom, l.unit, Color::from255(255, 214, 102),
               Color::from255(240, 120, 60));
    // The inset leaves the box beneath showing as a frame 0.4 units wide, 8 pixels at unit 20.
    roundedBox(painter, r.x + l.unit * 0.4f, top + l.unit * 0.4f, r.xMax() - l.unit * 0.4f,
               bottom - l.unit * 0.4f, l.unit * 0.7f, Color::from255(36, 44, 74), Color::from255(20, 24, 44));

    const float cx = r.center().x;
    const int titlePx = std::max(12, static_cast<int>(l.unit * 1.3f));
    const int bodyPx = std::max(10, static_cast<int>(l.unit * 0.95f));
    const int smallPx = std::max(9, static_cast<int>(l.unit * 0.7f));
    // Close-button width is held back on both sides, since centred text must stay symmetrical. The
    // wrap below uses at least 40, as a narrow panel could make this tiny or negative.
    const int textWidth = static_cast<int>(r.width - 2 * l.close.width - l.unit);
    int y = static_cast<int>(top + l.unit * 1.2f);
    y = centredLines(painter, {video ? "Reward video" : "Ragclash"}, titlePx, cx, y,
                     Color::from255(255, 214, 102));
    y += bodyPx;
    y = centredLines(painter, wrapText(card.text, bodyPx, std::max(40, textWidth)), bodyPx, cx, y,
                     Color::white());

    // The reward text wins even when the card is closable, so the player is told what closing
    // costs.
    std::string footer = video ? "Reward in " + seconds(card.secondsLeft) + " s - closing now skips it"
                         : card.closable ? "Tap the cross or press Escape to close"
                                         : "You can close this in " + seconds(card.secondsLeft) + " s";
    auto footerLines = wrapText(footer, smallPx, static_cast<int>(r.width - 2 * l.unit));
    // Line height is estimated at 1.25 times the text size. At unit 23 `smallPx` is 16, so two
    // lines start about 23 + 40 = 63 pixels above the panel's bottom.
    int footerTop = static_cast<int>(bottom - l.unit * 1.0f) -
                    static_cast<int>(footerLines.size()) * static_cast<int>(smallPx * 1.25f);
    centredLines(painter, footerLines, smallPx, cx, footerTop, Color::from255(200, 210, 235));

    // Two fighters crossing swords in the room left between the tip and the footer.
    const float room = static_cast<float>(footerTop) - (video ? l.unit * 1.2f : 0) - static_cast<float>(y);
    // For a video, `room` already excludes 1.2 units for the bar, whose top sits 0.9 units above
    // the footer. With two units or less the fighters are left out.
    if (room > l.unit * 2) {
        float size = std::min(room * 0.75f, r.width * 0.3f);
        // Centres the nominal height in the room. With room 100 and size 75 the feet are 87.5
        // below `y` and the sword tips 84 above the feet, so they still fit.
        float feet = static_cast<float>(y) + (room + size) / 2;
        // Each tip reaches 0.62 of `size` forward from feet 0.55 off centre, so the blades cross
        // just past the middle.
        fighter(painter, {cx - size * 0.55f, feet}, size, 1, Color::from255(80, 200, 255),
                Color::from255(230, 235, 245));
        fighter(painter, {cx + size * 0.55f, feet}, size, -1, Color::from255(255, 90, 90),
                Color::from255(230, 235, 245));
    }

    if (video) {  // how much of the video is left, as a bar above the footer
        float frac =
            std::clamp(card.secondsLeft / static_cast<float>(HouseAdBackend::kVideoLength), 0.0f, 1.0f);
        float x0 = r.x + l.unit * 1.5f, x1 = r.xMax() - l.unit * 1.5f;
        float by = static_cast<float>(footerTop) - l.unit * 0.9f;
        painter.rect(x0, by, x1, by + l.unit * 0.35f, Color(1, 1, 1, 0.18f));
        // The bright part is the time already played: with a quarter left, `frac` is 0.25 and
        // three quarters are filled.
        painter.rect(x0, by, x0 + (x1 - x0) * (1 - frac), by + l.unit * 0.35f, Color::from255(255, 214, 102));
    }
    if (card.closable) {
        const Rect& c = l.close;
        Vec2 centre{c.center().x, h - c.center().y};
        float radius = c.width / 2;
        painter.circle(centre, radius, Color::from255(250, 250, 250), Affine{});
        painter.circle(centre, radius * 0.86f, Color::from255(220, 60, 60), Affine{});
        // The diagonal ends lie about 0.59 of the radius from the centre, inside the red disc.
        float arm = radius * 0.42f;
        painter.stroke({centre + Vec2{-arm, -arm}, centre + Vec2{arm, arm}}, {radius * 0.2f, radius * 0.2f},
                       {Color::white(), Color::white()}, false, Affine{}, false);
        painter.stroke({centre + Vec2{-arm, arm}, centre + Vec2{arm, -arm}}, {radius * 0.2f, radius * 0.2f},
                       {Color::white(), Color::white()}, false, Affine{}, false);
    }
}

}  // namespace rc
