// The block bubble as the fighter template builds it: a frozen circle that grows from nothing. Its
// collider joins the simulation only once the bubble has a size, and on the project's layers it stops
// the other side and never its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/BouclierAbility.h"
#include "fighter_fixture.h"
#include "platform/core/content.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "support/fixture.h"

namespace rc::test {
namespace {

class ShieldBubbleTest : public FighterTest {
  protected:
    void SetUp() override {
        FighterTest::SetUp();
        Content content(sourcePath("content"));
        Project p;
        auto err = content.loadProject(p);
        ASSERT_FALSE(err) << err->text();
        world->setProject(p);
        build([&] {
            GameObject* o = make("Bouclier");
            o->setLayer(9);  // the left fighter's weapon layer
            o->setActive(false);
            o->transform().setLocalScale({0, 0, 1});
            auto* rb = o->add<Rigidbody2D>();
            rb->gravityScale = 0;
            rb->constraints = RigidbodyConstraints2D::FreezeAll;
            circle = o->add<CircleCollider2D>();
            circle->setEnabled(false);
            bubble = o->add<BouclierAbility>();
            bubble->sizeMax = 2;
            bubble->growFactor = 0.5f;
        });
    }
    void raise() {
        bubble->gameObject().setActive(false);
        bubble->gameObject().setActive(true);
    }
    bool warnedOfAShapelessCircle() {
        for (auto& l : world->log().take())
            if (l.text.find("too small") != std::string::npos) return true;
        return false;
    }
    CircleCollider2D* circle = nullptr;
    BouclierAbility* bubble = nullptr;
};

TEST_F(ShieldBubbleTest, CollidesOnlyOnceItHasGrown) {
    raise();
    EXPECT_FALSE(circle->enabled()) << "raised at scale 0";
    steps(1);
    EXPECT_TRUE(circle->enabled());
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 0.5f);
    steps(5);
    raise();  // raised again while grown: back to nothing, collider off until it grows
    EXPECT_FALSE(circle->enabled());
    steps(1);
    EXPECT_TRUE(circle->enabled());

    // Struck down to nothing, it stops colliding too.
    GameObject* blade = make("Blade");
    blade->tag = "arme";
    steps(4);
    ASSERT_TRUE(bubble->reachMaxSize);
    Collision2D hit;
    hit.gameObject = blade;
    for (int i = 0; i < 2; ++i) bubble->onCollisionEnter(hit);
    EXPECT_FLOAT_EQ(bubble->size, 0);
    EXPECT_FALSE(circle->enabled());
    steps(2);
    EXPECT_FALSE(warnedOfAShapelessCircle());
}

// Things dropped onto the full-grown left bubble: the right fighter's parts and weapons are held up,
// the left fighter's own pass through.
TEST_F(ShieldBubbleTest, StopsTheOtherSideOnly) {
    raise();
    steps(4);  // radius 1 around the origin
    struct Case {
        const char* what;
        int layer;
        bool heldUp;
    } cases[] = {
        {"right weapon", 12, true}, {"right weapon, powered", 19, true}, {"right body part", 11, true},
        {"left weapon", 9, false},  {"left weapon, powered", 18, false}, {"left body part", 8, false},
    };
    std::vector<Rigidbody2D*> dropped;
    build([&] {
        for (const Case& c : cases) {
            Rigidbody2D* rb = body(c.what, {0, 3});
            rb->gameObject().setLayer(c.layer);
            rb->gameObject().add<BoxCollider2D>()->size = {0.3f, 0.3f};
            rb->gameObject().setActive(false);
            dropped.push_back(rb);
        }
    });
    // One at a time, straight down through the centre: held up, it never gets inside the bubble.
    for (size_t i = 0; i < dropped.size(); ++i) {
        dropped[i]->gameObject().setActive(true);
        float closest = 10;
        for (int s = 0; s < 60; ++s) {
            steps(1);
            closest = std::min(closest, dropped[i]->position().length());
        }
        dropped[i]->gameObject().setActive(false);
        if (cases[i].heldUp)
            EXPECT_GT(closest, 0.9f) << cases[i].what;
        else
            EXPECT_LT(closest, 0.2f) << cases[i].what;
    }
}

}  // namespace
}  // namespace rc::test
