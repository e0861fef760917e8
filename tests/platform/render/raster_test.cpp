// The software rasterizer and the anti-aliased meshes it fills.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/frame_drawer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/painter.h"
#include "platform/render/raster_target.h"
#include "platform/render/text_label.h"
#include "render_test_util.h"

namespace rc {
namespace {

using rendertest::pixel;

// Sums red as a fraction of full brightness. For white shapes on black this is the covered area in
// pixels, with soft edge pixels counted by their share.
double coverage(const RasterTarget& t) {
    double sum = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) sum += pixel(t, x, y).r / 255.0;
    return sum;
}

// Triangles that share edges must neither leave gaps nor blend twice along them.
TEST(RenderRaster, SharedEdgesAreFilledExactlyOnce) {
    RasterTarget t(64, 64);
    t.clear(Color::black());
    Mesh m;
    // Half-transparent white shows both faults: over black one blend gives 128, a gap stays 0 and
    // a second blend would reach about 191.
    const Color half{1, 1, 1, 0.5f};
    // A fan of 12 triangles around an off-grid centre.
    const Vec2 c{31.37f, 30.81f};
    m.vertices.push_back({c.x, c.y, half});
    for (int i = 0; i < 12; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 12;
        m.vertices.push_back({c.x + 25.3f * std::cos(a), c.y + 25.3f * std::sin(a), half});
    }
    // Vertex 0 is the centre and the rim is 1 to 12. The modulo closes the fan: for i = 11 the
    // triangle is 0, 12, 1.
    for (int i = 0; i < 12; ++i) m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % 12});
    t.triangles(m);
    int inside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distances are measured from the pixel's centre, half a pixel in from its corner.
            float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
            // The flat sides of the 12-gon come as near as 25.3 * cos(15°), about 24.4, so a
            // radius of 20 keeps clear of the soft or partly filled rim.
            if (dx * dx + dy * dy > 20.0f * 20.0f) continue;  // well inside the 12-gon
            ++inside;
            ASSERT_EQ(pixel(t, x, y).r, 128) << "at " << x << "," << y;
        }
    // The disc holds about 1257 pixels. This guards against a loop that skipped them and so
    // checked nothing.
    EXPECT_GT(inside, 1000);
}

TEST(RenderRaster, FilledShapesCoverTheirAreaWithSoftEdges) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        double area;
    };
    std::vector<Vec2> circle;
    circlePath(circle, {40.3f, 39.6f}, 20.5f, circleSegments(20.5f));
    const std::vector<Case> cases = {
        {"axis-aligned box",
         {{10.5f, 12.25f}, {50.5f, 12.25f}, {50.5f, 40.75f}, {10.5f, 40.75f}},
         40.0 * 28.5},
        {"tilted triangle", {{8.2f, 70.1f}, {70.7f, 9.3f}, {60.4f, 75.9f}}, 0},
        {"circle", circle, kPi * 20.5 * 20.5},
    };
    for (const Case& c : cases) {
        double area = c.area;
        // An area of 0 in the table means "work it out from the outline": half the cross product
        // of two sides. For the tilted triangle that is about 1768.
        if (area == 0) {
            const auto& p = c.outline;
            area =
                std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
        }
        RasterTarget t(80, 80);
        t.clear(Color::black());
        Mesh m;
        // fillPath gets one colour per outline point, so the colour list must be as long as the
        // outline.
        fillPath(m, c.outline, std::vector<Color>(c.outline.size(), Color::white()));
        t.triangles(m);
        // The slack is one percent of the area, 11.4 pixels for the box of 1140.
        EXPECT_NEAR(coverage(t), area, area * 0.01) << c.what;
    }
    // Dots drawn by the target itself (particles) cover the same area with the same soft edge.
    for (float r : {10.3f, 3.6f}) {
        RasterTarget t(40, 40);
        t.clear(Color::black());
        t.disc({20.2f, 19.7f}, r, Color::white());
        EXPECT_NEAR(coverage(t), kPi * r * r, kPi * r * r * 0.01) << "dot " << r;
        // The centre of this pixel is (20.5, 19.5), well inside even the smaller dot, so it must
        // be fully white.
        EXPECT_EQ(pixel(t, 20, 19).r, 255);
    }
    // The box's left edge runs through pixel centres: half covered, not hard.
    RasterTarget t(64, 64);
    t.clear(Color::black());
    Mesh m;
    fillPath(m, {{10.5f, 12.25f}, {50.5f, 12.25f}, {50.5f, 40.75f}, {10.5f, 40.75f}},
             std::vector<Color>(4, Color::white()));
    t.triangles(m);
    EXPECT_NEAR(pixel(t, 10, 25).r, 128, 3);
    // The soft edge may not spread: the neighbour outside stays black and the one inside is full.
    // Row 25 is far from the top and bottom edges.
    EXPECT_EQ(pixel(t, 9, 25).r, 0);
    EXPECT_EQ(pixel(t, 11, 25).r, 255);
    EXPECT_EQ(pixel(t, 30, 25).r, 255);
}

TEST(RenderRaster, BandsKeepTheirWidthAndHairlinesStayVisible) {
    // One band is several pixels wide, the other thinner than a pixel.
    for (float width : {6.0f, 0.4f}) {
        RasterTarget t(64, 32);
        t.clear(Color::black());
        Painter p(t);
        p.stroke({{4, 16.3f}, {60, 16.3f}}, {width, width}, {Color::white(), Color::white()}, false,
                 Affine{});
        p.flush();
        double column = 0;
        int brightest = 0;
        for (int y = 0; y < 32; ++y) {
            // Column 30 is far from both ends of the band, so adding up its coverage from top to
            // bottom gives the band's width in pixels.
            column += pixel(t, 30, y).r / 255.0;
            brightest = std::max(brightest, pixel(t, 30, y).r);
        }
        EXPECT_NEAR(column, width, 0.1) << "band " << width;
        // The thin band spans y 16.3 ± 0.2. It may come out faint but must not fall between pixels
        // and vanish.
        EXPECT_GT(brightest, 0) << "band " << width;
    }
}

TEST(RenderRaster, GlyphsAndTrianglesOffTheEdgesAreClipped) {
    RasterTarget t(16, 16);
    t.clear(Color::black());
    GlyphBitmap g;
    g.width = g.height = 8;
    g.alpha.assign(64, 255);
    // The first two positions hang over the top left and bottom right corners and keep a 4 by 4
    // piece each. The last two lie wholly outside and must draw nothing.
    for (auto [x, y] : {std::pair{-4, -4}, {12, 12}, {-100, 3}, {3, 100}}) t.glyph(g, x, y, Color::white());
    Mesh m;
    // Starts far outside the target and ends at 8, so the visible part is the top left 8 by 8
    // pixels.
    fillPath(m, {{-50, -50}, {8, -50}, {8, 8}, {-50, 8}}, std::vector<Color>(4, Color{1, 0, 0, 1}));
    t.triangles(m);
    EXPECT_EQ(pixel(t, 0, 0).r, 255);
    EXPECT_EQ(pixel(t, 0, 0).g, 0);      // the box was drawn after the glyph
    EXPECT_EQ(pixel(t, 15, 15).g, 255);  // glyph corner at (12, 12)
    // Lies between the box, which ends at 8, and the glyph, which begins at 12, so it keeps the
    // clear colour.
    EXPECT_EQ(pixel(t, 11, 11).r, 0);
}

}  // namespace
}  // namespace rc

namespace rc::rendertest {
namespace {

// Score digits over a bright arena: the outline puts dark pixels around the letters, none without it.
TEST(RenderRaster, TextOutlineRingsTheLetters) {
    // Draws the same label with or without an outline and counts the nearly black pixels.
    auto darkAround = [](bool outlined) {
        DrawWorld w;
        w.camera->backgroundColor = Color::white();
        auto* label = w.world.createObject("Score")->add<TextLabel>();
        label->text = "0";
        label->fontSize = 300;
        label->color = Color::from255(255, 90, 80);
        if (outlined) label->outlineColor = Color::black();
        RasterTarget t(200, 200);
        drawFrame(w.world, t);
        int dark = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                Rgba p = pixel(t, x, y);
                // All three channels must be low. The letter colour and the white behind it both
                // have red at 255, and so do their blends, so without an outline the count is
                // exactly 0.
                dark += p.r < 60 && p.g < 60 && p.b < 60;
            }
        return dark;
    };
    EXPECT_EQ(darkAround(false), 0);
    EXPECT_GT(darkAround(true), 100);
}

}  // namespace
}  // namespace rc::rendertest
