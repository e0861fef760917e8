// The dagger: a burst of three slashes, each throwing the slash object that carries the holder,
// then the long cooldown; the holder turns intangible to fighters and solid again, also when a slash
// is cut short, keeps to the ground meanwhile and lands clear of it.
#include "weapons/Knife.h"

#include "game_state/scene_names.h"

#include "platform/physics/box_collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/teleportKnife.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc::test {
namespace {

class KnifeTest : public WeaponTest {
  protected:
    // A holder ("Perso": trunk and arm) with the dagger and its slash.
    Knife* makeKnife() {
        holder = world->createObject("Perso");
        trunk = addBody("Corps", 8, "pointfaible", {0, 2}, holder);
        arm = addBody("Bras", 8, "membre", {0.6f, 2}, holder);
        GameObject* o = inactive("Knife", holder);
        o->transform().setPosition({1, 2, 0});
        o->add<SpriteRenderer>();
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.8f, 0.1f};
        trail = world->createObject("Trace", o)->add<LineRenderer>();
        trail->setEnabled(false);
        slice = inactive("Slice Teleportation", o);
        slice->add<Rigidbody2D>()->gravityScale = 0;
        slice->add<CircleCollider2D>()->isTrigger = true;
        auto* tk = slice->add<teleportKnife>();
        tk->Corps = trunk;
        tk->PointToChange = holder;
        tk->DistanceToTeleport = {0, 4, 0};
        tk->yVeloce = 2.2f;
        Knife* k = o->add<Knife>();
        k->IsBlue = true;
        k->leftJoystick = left;
        k->rightJoystick = right;
        k->TraceKnife = trail;
        k->SliceKnife = slice;
        o->setActive(true);
        return k;
    }
    void warmUp(Knife* k) {
        while (k->timeFirsAtt <= 101) steps(1);
    }
    // A push and a release of the left stick; the slash fires on the release step.
    void pushAndRelease(Vec2 aim = {0.25f, 0}) {
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    void waitReady(Knife* k) {
        while (k->Cooldown > 0) steps(1);
    }
    bool allOnLayer(int layer) {
        for (GameObject* o : {trunk, arm})
            if (o->layer() != layer) return false;
        return true;
    }
    bool allSolid() { return allOnLayer(layers::kLeftBody); }
    // A static slab of arena ground, `top` its upper face.
    void addGround(float top, float thickness) {
        GameObject* g = world->createObject("Sol");
        g->setLayer(layers::kGround);
        g->tag = "sol";
        g->transform().setPosition({0, top - thickness / 2, 0});
        g->add<BoxCollider2D>()->size = {20, thickness};
    }
    void untilSliceTime(int time) {
        while (slice->get<teleportKnife>()->time < time) steps(1);
    }
    Vec2 pos(GameObject* o) { return o->get<Rigidbody2D>()->position(); }
    // A slash straight up whose landing point lies `depth` under the top of a slab laid just before
    // the carry. Returns that top; `landing` and `before` are the trunk's landing point and where it
    // was before the carry.
    float slashIntoSlab(float depth, Vec2& landing, Vec2& before) {
        Knife* k = makeKnife();
        warmUp(k);
        pushAndRelease({0, 0.25f});
        untilSliceTime(teleportKnife::kCarryAt - 1);
        landing = pos(slice) + Vec2{0, 2};
        float top = landing.y + depth;
        addGround(top, depth + 1);
        before = pos(trunk);
        steps(1);
        return top;
    }
    GameObject *holder = nullptr, *trunk = nullptr, *arm = nullptr, *slice = nullptr;
    LineRenderer* trail = nullptr;
};

TEST_F(KnifeTest, ABurstIsThreeSlashesThenTheLongCooldown) {
    Knife* k = makeKnife();
    warmUp(k);
    EXPECT_EQ(k->ImageIsReady->color, weapon_frame::sideReadyColor(true));
    struct Expect {
        int slashes, cooldown;
    };
    for (Expect e : {Expect{1, 20}, Expect{2, 20}, Expect{0, 250}}) {
        waitReady(k);
        pushAndRelease();
        EXPECT_EQ(k->numberOfUlt, e.slashes);
        EXPECT_EQ(k->Cooldown, e.cooldown);
        EXPECT_TRUE(trail->enabled()) << "every slash draws its trail";
    }
    EXPECT_EQ(k->ImageIsReady->color, Color::white()) << "spent after the third";
    steps(40);
    EXPECT_FALSE(trail->enabled()) << "the trail narrows away";
    EXPECT_TRUE(allSolid());
}

TEST_F(KnifeTest, AReleaseWithinTwentyStepsOfASlashIsIgnored) {
    Knife* k = makeKnife();
    warmUp(k);
    pushAndRelease();
    ASSERT_EQ(k->numberOfUlt, 1);
    pushAndRelease();
    EXPECT_EQ(k->numberOfUlt, 1);
    // The first slash left 20 on its release step; the second push and release takes 2 + 1 steps,
    // and 20 - 3 = 17. Had it fired, the value would be 20 again.
    EXPECT_EQ(k->Cooldown, 17);
}

TEST_F(KnifeTest, TheSlashCarriesTheWholeHolderKeepingItsPose) {
    Knife* k = makeKnife();
    warmUp(k);
    pushAndRelease({0, 0.25f});
    ASSERT_TRUE(slice->activeSelf());
    EXPECT_GT(slice->get<Rigidbody2D>()->velocity.y, 1) << "thrown along the aim";
    int sliceLayer = slice->layer();
    steps(1);
    EXPECT_TRUE(allOnLayer(layers::kGhost)) << "the holder passes through fighters while the slash flies";
    EXPECT_EQ(slice->layer(), sliceLayer) << "but the slash keeps its own layer";
    float armFromTrunk = pos(arm).x - pos(trunk).x;
    untilSliceTime(teleportKnife::kCarryAt - 1);
    Vec2 landing = pos(slice) + Vec2{0, 2};
    steps(1);
    EXPECT_NEAR(pos(trunk).x, landing.x, 0.05f);
    EXPECT_NEAR(pos(trunk).y, landing.y, 0.05f);
    EXPECT_NEAR(pos(arm).x - pos(trunk).x, armFromTrunk, 1e-3f);
    while (slice->activeSelf()) steps(1);
    EXPECT_TRUE(allSolid());
    EXPECT_NEAR(trunk->get<Rigidbody2D>()->velocity.y, 2.2f / 1.1f, 1e-3f);
}

// Standing on the floor when the slash goes, the holder must not sink into it while intangible.
TEST_F(KnifeTest, TheHolderKeepsStandingOnTheGroundWhileTheSlashFlies) {
    Knife* k = makeKnife();
    for (GameObject* o : {trunk, arm}) o->get<Rigidbody2D>()->gravityScale = 1;
    addGround(1.9f, 1);  // the parts' lower faces rest on it
    warmUp(k);
    pushAndRelease({0.25f, 0});
    float standing = pos(trunk).y;
    untilSliceTime(teleportKnife::kCarryAt - 1);
    EXPECT_NEAR(pos(trunk).y, standing, 0.01f);
    EXPECT_NEAR(pos(arm).y, standing, 0.01f);
}

TEST_F(KnifeTest, AHolderLandingInASlabIsLiftedClearOfIt) {
    Vec2 landing, before;
    float top = slashIntoSlab(0.3f, landing, before);
    EXPECT_NEAR(pos(trunk).x, landing.x, 0.05f);
    EXPECT_GE(pos(trunk).y - 0.1f, top) << "the parts' lower faces clear the slab";
    EXPECT_LT(pos(trunk).y - 0.1f, top + weapon_pose::kLiftStep + 1e-3f) << "lifted no more than needed";
    EXPECT_FALSE(weapon_pose::partsInGround(
        *holder, [](const GameObject& o) { return o.name == "Slice Teleportation"; }));
}

TEST_F(KnifeTest, AHolderWithNoRoomAboveTheLandingStaysWhereItIs) {
    Vec2 landing, before;
    slashIntoSlab(teleportKnife::kLandingReach + 1, landing, before);
    EXPECT_NEAR(pos(trunk).x, before.x, 1e-3f);
    EXPECT_NEAR(pos(trunk).y, before.y, 1e-3f);
}

TEST_F(KnifeTest, ASlashCutShortMakesTheHolderSolidAgain) {
    Knife* k = makeKnife();
    warmUp(k);
    pushAndRelease();
    steps(3);
    ASSERT_FALSE(allSolid());
    k->gameObject().setActive(false);  // the dagger put away mid-slash
    EXPECT_TRUE(allSolid());
}

// A body part cooling off after a tangle sits on the intangible layer on its own clock: once it
// cools off during the slash, the slash's end must not put it back there for good.
TEST_F(KnifeTest, APartCoolingOffDuringTheSlashKeepsItsLayer) {
    Knife* k = makeKnife();
    GameObject* cooling = addBody("Avant Bras", layers::kGhost, "membre", {0.3f, 2}, holder);
    warmUp(k);
    pushAndRelease();
    steps(1);
    cooling->setLayer(layers::kLeftBody);
    while (slice->activeSelf()) steps(1);
    EXPECT_EQ(cooling->layer(), layers::kLeftBody);
    EXPECT_TRUE(allSolid());
}

}  // namespace
}  // namespace rc::test
