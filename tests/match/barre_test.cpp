// Duel health bars: geometry, the health labels, and the round an empty bar ends.
#include "match/round_fixture.h"

namespace rc::test {
namespace {

class BarreTest : public RoundTest {
  protected:
    Vec3 pos(const char* name) { return bar(name)->transform().localPosition(); }
    Vec3 scale(const char* name) { return bar(name)->transform().localScale(); }
    // Reads the red label only; the green one is checked separately where it matters.
    float labelAlpha() { return world->findPath("HUD/VieRouge")->get<SpriteRenderer>()->color.a; }
};

TEST_F(BarreTest, GeometryShrinksTowardsTheLeftEnd) {
    bar("BarreGauche")->Hp = 0.5f;
    steps(1);
    // The bar scales about its centre, so it must also shift by (Hp - 1) / 2 to hold its left end
    // still. At 0.5 the centre is at -0.25 and half the width is 0.25, which leaves the end at
    // -0.5, where the full bar has it.
    EXPECT_FLOAT_EQ(pos("BarreGauche").x, -0.25f);
    EXPECT_FLOAT_EQ(scale("BarreGauche").x, 0.5f);
    EXPECT_FLOAT_EQ(scale("BarreGauche").y, 0.2f) << "the height taken at creation";
}

TEST_F(BarreTest, AnOverdrawnBarShowsEmptyAndEndsTheRoundOnce) {
    barre* b = bar("BarreDroite");  // playerOne: its emptying gives the left side the round
    // Below zero on purpose: health must be clamped to 0 before it drives the scale, or the bar
    // would be mirrored.
    b->Hp = -0.2f;
    steps(1);
    EXPECT_FLOAT_EQ(b->Hp, 0);
    EXPECT_FLOAT_EQ(scale("BarreDroite").x, 0);
    EXPECT_FLOAT_EQ(pos("BarreDroite").x, -0.5f);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(gm->nombreParty, 0) << "only decisive contacts count rounds";
    EXPECT_TRUE(b->STOP);
    EXPECT_TRUE(sprite("EndMessage")->enabled());
    EXPECT_EQ(sprite("EndMessage")->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(frozen("Tete"), RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(frozen("Tete (3)"), RigidbodyConstraints2D::FreezeAll);
    EXPECT_FALSE(obj("Floor")->get<Collider2D>()->enabled());

    // Emptying the bar again after STOP is set must not award a second round.
    b->Hp = -1;
    steps(10);
    EXPECT_EQ(gm->GaucheVictory, 1) << "ends the round once";

    // A handle turns false once its object is destroyed, so it reveals the reload even though the
    // new scene has a HUD of the same name. The 10 steps above plus 187 make 197, and one more
    // reaches 198.
    Handle<GameObject> oldHud = world->find("HUD");
    steps(187);
    EXPECT_TRUE(oldHud);
    steps(1);
    EXPECT_FALSE(oldHud) << "reloaded 198 steps after the round end";
}

TEST_F(BarreTest, PlayerOneClearGivesTheRightTheRoundWithoutAnUnlockDraw) {
    bar("BarreGauche")->Hp = 0;
    // A copy of the generator, not a reference. If the step draws nothing, the copy and the
    // world's generator still give the same next number.
    Random before = world->random();
    steps(1);
    EXPECT_EQ(gm->DroiteVictory, 1);
    EXPECT_EQ(gm->GaucheVictory, 0);
    EXPECT_EQ(sprite("EndMessage")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(before.next(), world->random().next()) << "nothing was drawn";

    // The left side's win does draw for an accessory.
    ASSERT_TRUE(world->loadSceneNow("duel"));
    bar("BarreDroite")->Hp = 0;
    // Copied again because the comparison above and the reload may have moved the world's
    // generator on.
    before = world->random();
    steps(1);
    EXPECT_NE(before.next(), world->random().next());
}

TEST_F(BarreTest, AfterAContactEndedTheRoundAnEmptyBarOnlyFreezes) {
    // Calls the collision handler directly, so the left side wins by contact before any bar is
    // empty.
    floorEnd()->onCollisionEnter(contact(*part("Bras", 11), {{0, 0}}));
    ASSERT_EQ(gm->GaucheVictory, 1);
    // Releases the head, so that finding it frozen at the end can only be the bar's doing.
    obj("Tete")->get<Rigidbody2D>()->constraints = 0;
    // On its own this would give the right side the round; the counts below must stay as the
    // contact left them.
    bar("BarreGauche")->Hp = 0;
    steps(1);
    EXPECT_EQ(gm->GaucheVictory, 1);
    EXPECT_EQ(gm->DroiteVictory, 0);
    EXPECT_EQ(sprite("EndMessage")->color, (Color{0, 0, 1, 1})) << "still the contact winner's colour";
    EXPECT_TRUE(bar("BarreGauche")->STOP);
    EXPECT_EQ(bar("BarreGauche")->timeToReset, 1) << "the contact's countdown reloads the scene";
    EXPECT_EQ(frozen("Tete"), RigidbodyConstraints2D::FreezeAll);
}

TEST_F(BarreTest, HealthLabelsShowForAHundredStepsAfterTheLastChange) {
    barre* b = bar("BarreGauche");
    steps(101);  // shown for the first 100 steps of the round, then gone
    EXPECT_FLOAT_EQ(labelAlpha(), 0);
    b->Hp = 0.9f;
    steps(1);
    EXPECT_FLOAT_EQ(labelAlpha(), 1);
    EXPECT_FLOAT_EQ(world->findPath("HUD/VieVerte")->get<SpriteRenderer>()->color.a, 1);
    steps(50);
    // The later checks come 151 steps after the change to 0.9, so the label can still be visible
    // only if this second change restarted the hundred steps.
    b->Hp = 0.8f;  // a new hit restarts the count
    steps(100);
    EXPECT_FLOAT_EQ(labelAlpha(), 1);
    steps(1);
    EXPECT_FLOAT_EQ(labelAlpha(), 0);
    EXPECT_EQ(world->findPath("HUD/VieRouge")->get<SpriteRenderer>()->color.r, 1) << "colours kept";
}

}  // namespace
}  // namespace rc::test
