/*
 * Tests a block that loses 0.06 of its Hp for each contact tagged "arme" and switches itself off
 * when that runs out. What is left of Hp is also its grey level and the loudness of its hit sound,
 * so one number is checked in three places. Contacts are delivered by direct calls, with no steps
 * in between.
 */
#include "props/BlockDes.h"

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class BlockDesTest : public PropsTest {
  protected:
    BlockDes* makeBlock(bool sounds) {
        GameObject* o = inactive("Crate");
        o->add<SpriteRenderer>();
        d = o->add<BlockDes>();
        d->AppBlock = o->get<SpriteRenderer>();
        d->CoupArme1 = clip("hit_a");
        d->CoupArme2 = clip("hit_b");
        d->CoupArme3 = clip("hit_c");
        d->Block = sounds;
        soundEffect();
        o->setActive(true);
        return d;
    }
    BlockDes* d = nullptr;
};

TEST_F(BlockDesTest, SurvivesSixteenWeaponHitsAndVanishesOnTheSeventeenth) {
    makeBlock(true);
    GameObject* blade = toucher("Blade", 9, "arme");
    // Sixteen hits leave about 1 - 16 * 0.06 = 0.04, and the seventeenth would go below zero.
    float hp = 1;
    for (int i = 1; i <= 16; ++i) {
        d->onCollisionEnter(contact(*blade));
        // Subtracted hit by hit in float, because the exact comparison below would not allow for
        // the different rounding of 1 - i * 0.06f.
        hp -= 0.06f;
        ASSERT_TRUE(d->gameObject().activeSelf()) << "hit " << i;
        ASSERT_EQ(d->Hp, hp);
        ASSERT_EQ(colorOf(&d->gameObject()), Color(hp, hp, hp, 1));
        // No time passes between hits, so earlier sounds are still playing and the count equals
        // the number of hits.
        auto gains = playingGains();
        ASSERT_EQ(gains.size(), static_cast<size_t>(i)) << "one hit sound per hit";
        ASSERT_FLOAT_EQ(gains.back(), hp) << "played as loud as the block is whole";
    }
    d->onCollisionEnter(contact(*blade));
    EXPECT_FALSE(d->gameObject().activeSelf());
    EXPECT_EQ(playingGains().size(), 16u) << "the last hit makes no sound";
    // Switched off, it is whole again for when the arena brings it back.
    EXPECT_EQ(d->Hp, 1);
    EXPECT_EQ(colorOf(&d->gameObject()), Color::white());
}

TEST_F(BlockDesTest, OnlyWeaponsHurtItAndASilentBlockStaysSilent) {
    makeBlock(false);
    d->onCollisionEnter(contact(*toucher("Hand", 8, "membre")));
    d->onCollisionEnter(contact(*toucher("Floor", 10, "sol")));
    EXPECT_EQ(d->Hp, 1);
    // This blade is on layer 12 and the one above on layer 9; the tag is what makes it a weapon.
    for (int i = 0; i < 17; ++i) d->onCollisionEnter(contact(*toucher("Blade", 12, "arme")));
    EXPECT_FALSE(d->gameObject().activeSelf());
    EXPECT_TRUE(playingGains().empty());
}

}  // namespace
}  // namespace rc::test
