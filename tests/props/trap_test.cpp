/*
 * Checks a trap that arms on touch, counts steps, then swaps itself for an explosion. One test
 * calls the collision hook directly for a table of layers and tags, another lets physics drop a
 * body onto the trap, and the last leaves the explosion unset. All build the trap through the
 * fixture's helper, then advance the world with steps() and read back its flag, counter, colour
 * and sounds.
 */
#include "props/Trap.h"

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class TrapTest : public PropsTest {
  protected:
    // A trap whose sprite is its own, with its explosion waiting elsewhere.
    Trap* makeTrap(Vec2 at = {3, 1}) {
        // Both objects stay inactive while the fields are filled in, so the trap's creation hooks
        // find its sprite and references already set when it is activated at the end.
        boom = inactive("Boom");
        GameObject* o = inactive("Trap");
        o->transform().setPosition(Vec3(at));
        o->add<SpriteRenderer>();
        trap = o->add<Trap>();
        // The trap recolours the object held here, so pointing it at the trap's own object makes
        // the tint readable from its own SpriteRenderer.
        trap->piege = o;
        trap->ColorGrenade = {1, 0, 0, 1};
        trap->Explose = boom;
        trap->PowerAbility = clip("arm");
        soundEffect();
        o->setActive(true);
        return trap;
    }
    Trap* trap = nullptr;
    GameObject* boom = nullptr;
};

TEST_F(TrapTest, OnlyFighterPartsAndWeaponsArmIt) {
    struct Case {
        int layer;
        const char* tag;
        bool arms;
    } cases[] = {{8, "membre", true}, {11, "tete", true},      {9, "arme", true},
                 {10, "sol", false},  {12, "Untagged", false}, {0, "Untagged", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "layer " << k.layer << " tag " << k.tag);
        fresh();
        makeTrap();
        trap->onCollisionEnter(contact(*toucher("X", k.layer, k.tag)));
        EXPECT_EQ(trap->Etat, k.arms);
        EXPECT_EQ(colorOf(trap->piege.get()), k.arms ? Color(1, 0, 0, 1) : Color::white());
        EXPECT_EQ(playingGains(), k.arms ? std::vector<float>{0.2f} : std::vector<float>{});
        // Five steps go past the three-step countdown, so an unarmed trap that is still active
        // here was never counting, rather than merely late.
        steps(5);
        EXPECT_EQ(trap->gameObject().activeSelf(), !k.arms);
        EXPECT_EQ(boom->activeSelf(), k.arms);
    }
}

TEST_F(TrapTest, ExplodesOnTheThirdStepAfterARealTouchWhateverComesInBetween) {
    makeTrap({0, 0.5f});
    trap->gameObject().add<BoxCollider2D>()->size = {2, 1};
    GameObject* foot = solid("Foot", {0, 1.6f}, {0.4f, 0.4f}, 8, "membre", RigidbodyType2D::Dynamic);
    int armedAt = -1;
    // The physics engine decides when the foot lands, so the loop looks for the arming step,
    // giving up after 100.
    for (int i = 0; i < 100 && armedAt < 0; ++i) {
        steps(1);
        if (trap->Etat) armedAt = i;
    }
    ASSERT_GE(armedAt, 0) << "the falling foot never armed the trap";
    steps(1);
    trap->onCollisionEnter(contact(*foot));  // a second touch does not restart the countdown
    steps(1);
    // Two steps after arming the counter stands at 2 and the trap is still there; had the second
    // touch restarted it, the counter would be lower.
    EXPECT_TRUE(trap->gameObject().activeSelf());
    EXPECT_EQ(trap->timeDisapear, 2);
    steps(1);
    EXPECT_FALSE(trap->gameObject().activeSelf());
    EXPECT_TRUE(boom->activeSelf());
    // The explosion must appear where the trap stood, not where it waited.
    EXPECT_EQ(boom->transform().position(), Vec3(0, 0.5f, 0));
    // Switching off reset it, so the trap is ready again when the arena brings it back.
    EXPECT_FALSE(trap->Etat);
    EXPECT_EQ(trap->timeDisapear, 0);
    EXPECT_EQ(colorOf(&trap->gameObject()), Color::white());
    EXPECT_EQ(playingGains().size(), 1u) << "the arming sound plays once";
}

TEST_F(TrapTest, WithoutAnExplosionItStillDisappearsAndSaysWhy) {
    makeTrap();
    trap->Explose = nullptr;
    trap->onCollisionEnter(contact(*toucher("Hand", 8)));
    steps(3);
    EXPECT_FALSE(trap->gameObject().activeSelf());
    auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], "Trap on 'Trap': Explose is not set");
}

}  // namespace
}  // namespace rc::test
