/*
 * Moves and zooms the camera around an object held by a HudAnchor and checks that its place and
 * size on screen stay the same.
 */
#include "combat/combat_fixture.h"
#include "match/HudAnchor.h"
#include "platform/render/camera.h"

namespace rc::test {
namespace {

class HudAnchorTest : public CombatTest {};

TEST_F(HudAnchorTest, StaysAtItsScreenPointWhileTheCameraMovesAndZooms) {
    GameObject* camObject = world->createObject("Main Camera");
    auto* cam = camObject->add<Camera>();
    cam->orthographicSize = 10;
    GameObject* o = inactive("BarreGauche");
    o->transform().setLocalScale({8, 8, 1});
    o->transform().setPosition({0, 0, -1});
    auto* a = o->add<HudAnchor>();
    a->viewport = {0, 1};
    a->offset = {6, -1};
    o->setActive(true);

    auto screen = [&] { return cam->worldToScreenPoint(o->transform().position()).xy(); };
    Vec2 first = screen();
    // The view is 20 units high and 20 * aspect wide, so an offset of 6 from the left edge is 6 /
    // (20 * aspect) of the pixel width.
    EXPECT_NEAR(first.x, 6.0f / (20 * cam->aspect()) * cam->pixelWidth(), 0.5f);
    for (auto [pos, size] : {std::pair{Vec2{5, -3}, 14.0f}, {Vec2{-20, 8}, 7.0f}}) {
        camObject->transform().setPosition({pos.x, pos.y, -10});
        cam->orthographicSize = size;
        steps(1);
        EXPECT_NEAR(screen().x, first.x, 0.01f);
        EXPECT_NEAR(screen().y, first.y, 0.01f);
        // Zooming from 10 to 14, for example, must take the scale from 8 to 11.2.
        EXPECT_FLOAT_EQ(o->transform().localScale().x, 8 * size / 10) << "same size on screen";
        EXPECT_FLOAT_EQ(o->transform().position().z, -1);
    }
}

}  // namespace
}  // namespace rc::test
