// Sprite files: the shapes they describe, and errors that say which file and where.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/sprite_loader.h"
#include "platform/render/triangulate.h"
#include "render_test_util.h"

namespace rc {
namespace {

// The counts and the bounds checks describe the shipped fighter sprite itself, so adding, removing
// or moving a shape in that content file means changing the numbers here as well.
TEST(RenderSprite, ContentSpritesLoadWithEveryShapeKind) {
    auto fighter = rendertest::testSprite("fighter");
    ASSERT_TRUE(fighter);
    // Indexed by the enum's integer value, so the array must have a slot for each Shape::Kind; a
    // kind numbered 4 or above would be counted outside it.
    int kinds[4] = {};
    for (const Shape& s : fighter->shapes) ++kinds[static_cast<int>(s.kind)];
    EXPECT_EQ(kinds[static_cast<int>(Shape::Kind::Stroke)], 7);
    EXPECT_EQ(kinds[static_cast<int>(Shape::Kind::Capsule)], 1);
    EXPECT_EQ(kinds[static_cast<int>(Shape::Kind::Circle)], 2);
    // Head top plus half its outline; feet reach below -0.9 by half a stroke.
    EXPECT_NEAR(fighter->boundsMax.y, 0.93f + 0.22f + 0.0175f, 1e-4f);
    EXPECT_LT(fighter->boundsMin.y, -0.92f);

    auto hills = rendertest::testSprite("hills");
    ASSERT_TRUE(hills);
    const Shape& h = hills->shapes[0];
    EXPECT_TRUE(h.fill.gradient);
    // A simple polygon of n points splits into n - 2 triangles of three indices each: 6 points
    // give 4 triangles and 12 indices. Equality therefore also says that no point of the outline
    // was left out.
    EXPECT_EQ(h.triangles.size(), (h.points.size() - 2) * 3);
}

TEST(RenderSprite, PaintsParseAndGradientsRunAlongTheirAxis) {
    std::string err;
    auto s = parseSprite(R"({"shapes": [
        {"type": "circle", "radius": 1, "color": "#f80"},
        {"type": "circle", "radius": 1, "color": "#11223380"},
        {"type": "circle", "radius": 1, "color": [0.5, 0.25, 1]},
        {"type": "circle", "radius": 1, "gradient": {"from": [0, 0], "to": [2, 0], "colors": ["#000000", "#ffffff"]}}
    ]})",
                         "sprites/t.json", "t", err);
    ASSERT_TRUE(s) << err;
    // Each digit of the short form is doubled: f becomes ff (255), 8 becomes 88 (136) and 0
    // becomes 00.
    EXPECT_EQ(s->shapes[0].fill.color, Color::from255(255, 136, 0));
    // The fourth pair of digits is alpha, 0x80 or 128 of 255. The other two colours give no alpha
    // and come out opaque.
    EXPECT_EQ(s->shapes[1].fill.color, Color::from255(0x11, 0x22, 0x33, 0x80));
    EXPECT_EQ(s->shapes[2].fill.color, Color(0.5f, 0.25f, 1, 1));
    const Paint& g = s->shapes[3].fill;
    // Position along the axis is the dot product with the axis over its squared length: for (1, 5)
    // against (2, 0) that is 2 / 4 = 0.5. For the next two points it is -1.5 and 4.5, which clamp
    // to the first and last colour.
    EXPECT_FLOAT_EQ(g.at({1, 5}).r, 0.5f);   // halfway along, whatever the offset across
    EXPECT_FLOAT_EQ(g.at({-3, 0}).r, 0.0f);  // clamped before the start
    EXPECT_FLOAT_EQ(g.at({9, 0}).r, 1.0f);
}

TEST(RenderSprite, BadFilesNameTheFileAndTheJsonPath) {
    struct Case {
        const char* json;
        const char* where;
    };
    // Each expected text is only a part of the message, so a row can leave out the file name or
    // the end of the sentence. The row with two bad shapes expects the error of shape 0, which
    // fixes that the earlier one is reported. The four-point polygon is rejected because its edges
    // (0,0)-(1,1) and (1,0)-(0,1) meet at (0.5, 0.5). A radius of 1e30 still fits in a float, so
    // that row checks a limit of the loader and not an overflow.
    const Case cases[] = {
        {R"({"shapes": [{"type": "circle", "radius": 0}]})",
         "sprites/bad.json: /shapes/0/radius: must be above 0"},
        {R"({"shapes": [{"type": "circle"}]})", "/shapes/0: missing \"radius\""},
        {R"({"shapes": [{"type": "blob"}]})", "/shapes/0/type: unknown shape type \"blob\""},
        {R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1, 0]]}]})",
         "/shapes/0/points: needs at least 3"},
        {R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]}]})",
         "/shapes/0/points: outline is degenerate or crosses itself"},
        {R"({"shapes": [{}, {"type": "stroke", "points": [[0, 0], [1, "x"]], "width": 1}]})",
         "/shapes/0: missing"},
        {R"({"shapes": [{"type": "stroke", "points": [[0, 0], [1, "x"]], "width": 1}]})",
         "/shapes/0/points/1/1: expected a number"},
        {R"({"shapes": [{"type": "circle", "radius": 1, "color": "#12345"}]})",
         "/shapes/0/color: expected \"#rgb\""},
        {R"({"shapes": [{"type": "circle", "radius": 1, "color": [2, 0, 0]}]})",
         "/shapes/0/color/0: colour channels"},
        {R"({"shapes": [{"type": "circle", "radius": 1, "radus": 2}]})", "/shapes/0/radus: unknown key"},
        {R"({"shapes": [{"type": "circle", "radius": 1, "gradient": {"from": [0, 0], "to": [1, 0]}}]})",
         "/shapes/0/gradient: missing \"colors\""},
        {R"({"shapes": [{"type": "circle", "radius": 1, "outline": {"width": -1}}]})",
         "/shapes/0/outline/width"},
        {R"({"shapes": [{"type": "circle", "radius": 1e30}]})", "/shapes/0/radius: number out of range"},
        {R"({"shape": []})", "sprites/bad.json: /shape: unknown key"},
        {R"([1, 2])", "sprites/bad.json: /: expected an object"},
        {R"({"shapes": [)", "sprites/bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(parseSprite(c.json, "sprites/bad.json", "bad", err)) << c.json;
        EXPECT_NE(err.find(c.where), std::string::npos) << "got: " << err;
    }
}

TEST(RenderSprite, FilesAreFoundByNameOnly) {
    // Parent steps, a leading slash and a doubled slash must fail just as a plain name with no
    // file does. The message has to repeat the name as it was given, for example
    // "sprites/../project.json".
    for (const char* name : {"../project", "/etc/passwd", "a//b", "", "missing"}) {
        std::string err;
        EXPECT_FALSE(loadSprite(rendertest::renderContentDir(), name, err)) << name;
        EXPECT_NE(err.find(std::string("sprites/") + name + ".json"), std::string::npos) << err;
    }
}

TEST(RenderSprite, TriangulationCoversSimplePolygonsOfEitherWinding) {
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},                        // L
        {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}},  // star
        {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {0, 2}},                                // a straight corner
        {{0, 3}, {0, 0}, {3, 0}, {1, 1}},                                        // clockwise, concave
    };
    for (const auto& poly : polygons) {
        std::vector<int> tris;
        // Fatal, like the next check, because the loop below reads the indices in threes and would
        // run past the end of a list that is not whole triangles.
        ASSERT_TRUE(triangulate(poly, tris));
        ASSERT_EQ(tris.size() % 3, 0u);
        float sum = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            Vec2 a = poly[tris[i]], b = poly[tris[i + 1]], c = poly[tris[i + 2]];
            // Twice the signed area of the triangle. It must not be negative even for the star,
            // whose own cross products sum to -24, so the output winding may not depend on the
            // input's. Zero is allowed, since the point on a straight edge may yield a flat
            // triangle.
            float t = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            EXPECT_GE(t, 0) << "every triangle turns the same way";
            sum += t;
        }
        // Both sides are doubled areas, and fabs drops the winding of the input. The L covers 4 +
        // 3 = 7, so its triangles must sum to 14; a missing or extra triangle with any area would
        // change the sum.
        EXPECT_NEAR(sum, std::fabs(signedArea2(poly)), 1e-4f);
    }
    std::vector<int> tris;
    // Three points on one line enclose nothing.
    EXPECT_FALSE(triangulate({{0, 0}, {1, 1}, {2, 2}}, tris));
    // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1, 1), and the two halves wind in opposite
    // ways, so the signed area cancels to zero.
    EXPECT_FALSE(triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, tris));
}

}  // namespace
}  // namespace rc
