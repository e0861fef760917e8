// Body-part reactions: colour, balance loss, contact heat, and the survival opponent's knock-out.
#include <map>

#include "combat/combat_fixture.h"
#include "combat/skinad.h"
#include "fighters/Equilibre.h"
#include "fighters/Jambe.h"
#include "fighters/Pied.h"
#include "fighters/PlayerDirection.h"
#include "match/barre.h"

namespace rc::test {
namespace {

// Sets up a game manager with two skin colours, the four trunks and a weapon, so that a part can
// be painted and linked as soon as it is activated.
class SkinadTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The manager, its colours and the trunks have to exist before part() is called, since a
        // part takes its colour and looks up its trunks on activation, without a step in between.
        gm = addGameManager();
        gm->skinColor = {0, 0, 1};
        gm->skinColor2 = {1, 1, 0};
        for (const char* n : {"Corps", "Corps 2", "Corps d", "Corps 2 d"}) {
            GameObject* t = world->createObject(n);
            // The last character of the name picks the side: "Corps d" and "Corps 2 d" go on layer
            // 11, "Corps" and "Corps 2" on layer 8.
            t->setLayer(n[std::string(n).size() - 1] == 'd' ? 11 : 8);
            trunks[n] = t->add<Equilibre>();
        }
        weapon = addBody("Blade", 12, "arme", {0, 10});
    }
    // Builds the part inactive and fills in its side and layer first, because activation reads
    // them to choose colour and trunks and to remember the layer.
    skinad* part(bool player1, bool aiPart = false, int layer = 8, const std::string& name = "Bras") {
        GameObject* o = inactive(name);
        o->setLayer(layer);
        o->add<SpriteRenderer>();
        auto* s = o->add<skinad>();
        s->Player1 = player1;
        s->AiPart = aiPart;
        o->setActive(true);
        return s;
    }
    Color colour(skinad* s) { return s->getComponent<SpriteRenderer>()->color; }

    GameManager* gm = nullptr;
    std::map<std::string, Equilibre*> trunks;
    GameObject* weapon = nullptr;
};

TEST_F(SkinadTest, PaintedInItsFightersColourAndTiedToItsTrunk) {
    skinad* left = part(false);
    skinad* right = part(true, false, 11);
    skinad* opponent = part(true, true, 11);
    EXPECT_EQ(colour(left), (Color{0, 0, 1}));
    EXPECT_EQ(colour(right), (Color{1, 1, 0}));
    // The opponent also has Player1 set, so black shows that AiPart wins over the colour of the
    // side.
    EXPECT_EQ(colour(opponent), Color::black());
    EXPECT_EQ(left->Corps1->name, "Corps");
    EXPECT_EQ(left->Corps2->name, "Corps 2");
    EXPECT_EQ(right->Corps1->name, "Corps d");
    EXPECT_EQ(right->Corps2->name, "Corps 2 d");
    // The part keeps its starting layer in a field of its own, because the object's layer changes
    // while the part is intangible.
    EXPECT_EQ(right->layer, 11);
}

TEST_F(SkinadTest, WeaponHitsKnockTheTrunkOffBalance) {
    skinad* right = part(true, false, 11);
    right->onCollisionEnter(contact(*weapon, {{0, 0}}));
    EXPECT_FLOAT_EQ(trunks["Corps d"]->stun, 100) << "a hit at rest still stuns";
    EXPECT_FLOAT_EQ(trunks["Corps 2 d"]->stun, 100);
    // The velocity (3, 4) has length 5. This hit adds 115, the 100 of a hit at rest plus 15 for
    // the speed, and the stun adds up from 100 to 215.
    right->onCollisionEnter(contact(*weapon, {{0, 0}}, {3, 4}));
    EXPECT_FLOAT_EQ(trunks["Corps d"]->stun, 215);
    EXPECT_FLOAT_EQ(trunks["Corps"]->stun, 0) << "the other fighter is not touched";
    GameObject* limb = addBody("Fist", 8, "membre");
    // The same speed as the weapon hit before, so the tag is what makes the difference.
    right->onCollisionEnter(contact(*limb, {{0, 0}}, {3, 4}));
    EXPECT_FLOAT_EQ(trunks["Corps d"]->stun, 215) << "only weapons stun";
}

TEST_F(SkinadTest, PartsThatKeepBumpingIntoBodiesTurnIntangibleForAWhile) {
    GameObject* other = addBody("Tete (3)", 11, "tete");
    skinad* s = part(false);
    // Starts from the resting value of -1. Each contact adds 20, so three give 59 and the fourth
    // gives 79, which is past the limit and moves the part to layer 20.
    s->invincib = -1;
    for (int i = 0; i < 3; ++i) s->onCollisionEnter(contact(*other, {{0, 0}}));
    EXPECT_EQ(s->invincib, 59);
    EXPECT_EQ(s->gameObject().layer(), 8) << "three contacts are not enough";
    s->onCollisionEnter(contact(*other, {{0, 0}}));
    EXPECT_EQ(s->gameObject().layer(), 20);
    GameObject* ground = addBody("Sol", 10, "sol");
    // The ground contact comes while the part is hot; had it counted, the value would be 99 and
    // the countdown below would last longer.
    s->onCollisionEnter(contact(*ground, {{0, 0}}));
    EXPECT_EQ(s->invincib, 79) << "only fighter bodies heat a part";
    // The heat falls by 1 per step: after 78 steps it is 1 and the part is still intangible, and
    // the 79th step brings it to 0 and restores the layer. It then drops once more, to -1, and
    // stays there.
    steps(78);
    EXPECT_EQ(s->gameObject().layer(), 20);
    steps(1);
    EXPECT_EQ(s->gameObject().layer(), 8) << "back when the heat reaches 0";
    steps(5);
    EXPECT_EQ(s->invincib, -1);
}

TEST_F(SkinadTest, TheRestoredLayerIsTheLeftSidesInTwoPlayerSurvival) {
    skinad* s = part(true, false, 11);
    s->invincib = 2;
    // Switched on after the part was activated with layer 11, so the mode has to be looked at
    // later than that. Two steps bring the heat from 2 to 0, and the part lands on layer 8 instead
    // of the 11 it started with.
    gm->TwoPlayerSurvival = true;
    steps(2);
    EXPECT_EQ(s->gameObject().layer(), 8);
    skinad* opponent = part(true, true, 11);
    opponent->invincib = 1;
    // Put on the intangible layer by hand in place of four contacts; without this, layer 11 at the
    // end would prove nothing.
    opponent->gameObject().setLayer(20);
    steps(1);
    EXPECT_EQ(opponent->gameObject().layer(), 11) << "survival opponents keep their own layer";
}

class OpponentTest : public SkinadTest {
  protected:
    // The controllers and life bars hang under inactive parents, so they are not active in the
    // hierarchy while the tests read their enabled flags, Hp and TimeRecord. The arm is activated
    // last, once its links are filled in.
    void SetUp() override {
        SkinadTest::SetUp();
        GameObject* brains = inactive("Brains");
        follow = world->createObject("bout", brains)->add<PlayerDirection>();
        balance = world->createObject("corps", brains)->add<Equilibre>();
        foot = world->createObject("pied", brains)->add<Pied>();
        leg = world->createObject("jambe", brains)->add<Jambe>();
        GameObject* bars = inactive("Bars");
        life = world->createObject("Barre", bars)->add<barre>();
        life2 = world->createObject("Barre 2", bars)->add<barre>();

        body = world->createObject("Ennemi");
        GameObject* o = inactive("Bras", body);
        o->setLayer(11);
        o->transform().setLocalPosition({0, 0.7f, 0});
        o->add<SpriteRenderer>();
        ai = o->add<skinad>();
        ai->Player1 = true;
        ai->AiPart = true;
        ai->AIParent = body;
        ai->AIAllBody = body;
        ai->FollowPlayer1 = follow;
        // One component fills both slots of each pair, so a single enabled flag answers for the
        // two.
        ai->corpsCode1 = ai->corpsCode2 = balance;
        ai->PiedCode1 = ai->PiedCode2 = foot;
        ai->JambeCode1 = ai->JambeCode2 = leg;
        ai->JoueurVIe = life;
        ai->JoueurVIe2 = life2;
        ai->BonusScore = 2;
        o->setActive(true);
        perso = world->createObject("Perso");
    }
    PlayerDirection* follow = nullptr;
    Equilibre* balance = nullptr;
    Pied* foot = nullptr;
    Jambe* leg = nullptr;
    barre *life = nullptr, *life2 = nullptr;
    GameObject *body = nullptr, *perso = nullptr;
    skinad* ai = nullptr;
};

TEST_F(OpponentTest, AHardHitKnocksItOutOnceAndScores) {
    ai->onCollisionEnter(contact(*weapon, {{0, 0}}, {6, 8}));  // 10: not above the threshold
    EXPECT_TRUE(follow->enabled());
    ai->onCollisionEnter(contact(*weapon, {{0, 0}}, {0, 10.5f}));
    EXPECT_FALSE(follow->enabled());
    EXPECT_FALSE(balance->enabled());
    EXPECT_FALSE(foot->enabled());
    EXPECT_FALSE(leg->enabled());
    // The knock-out starts a countdown of 100 steps; until it ends the body stays visible with its
    // controllers switched off.
    EXPECT_EQ(ai->Desactive, 100);
    EXPECT_FLOAT_EQ(life->TimeRecord, 3);
    ai->onCollisionEnter(contact(*weapon, {{0, 0}}, {0, 30}));
    // A much faster hit than the first, so the missing score comes from the opponent being down
    // and not from the threshold.
    EXPECT_FLOAT_EQ(life->TimeRecord, 3) << "already down: no second score";

    // Moved away from its place so that the return to (0, 0.7) can be seen when the body is
    // recycled. Recycling happens in the step that ends the countdown, together with hiding the
    // body and enabling the controllers again.
    ai->transform().setLocalPosition({4, 4, 0});
    steps(99);
    EXPECT_TRUE(body->activeSelf());
    steps(1);
    EXPECT_FALSE(body->activeSelf()) << "the body goes 100 steps after the knock-out";
    EXPECT_TRUE(follow->enabled()) << "recycled, ready to come back";
    EXPECT_EQ(ai->Desactive, -5);
    EXPECT_FLOAT_EQ(ai->transform().localPosition().y, 0.7f);
    EXPECT_FLOAT_EQ(ai->transform().localPosition().x, 0);
}

TEST_F(OpponentTest, NoScoreOnceThePlayerIsDown) {
    // The life is emptied before the hit: the opponent is still knocked out, but the record stays
    // at 0.
    life->Hp = 0;
    ai->onCollisionEnter(contact(*weapon, {{0, 0}}, {0, 20}));
    EXPECT_FALSE(follow->enabled());
    EXPECT_FLOAT_EQ(life->TimeRecord, 0);
}

TEST_F(OpponentTest, TouchingThePlayerHurtsOncePerContact) {
    GameObject* arm = addBody("Bras", 8, "membre", {}, perso);
    GameObject* slice = addBody("Slice Teleportation", 8, "arme", {}, perso);
    // The contact carries no points, so the damage does not depend on where the touch happens.
    // Each touch costs 0.014 of a life that starts at 1.
    ai->onCollisionEnter(contact(*arm, {}));
    EXPECT_FLOAT_EQ(life->Hp, 1 - 0.014f);
    EXPECT_FLOAT_EQ(life2->Hp, 1);
    // The slash has the same parent and layer as the arm and differs in name and tag.
    ai->onCollisionEnter(contact(*slice, {}));
    EXPECT_FLOAT_EQ(life->Hp, 1 - 0.014f) << "the dagger's slash is no touch";

    GameObject* perso2 = world->createObject("Perso 2");
    GameObject* arm2 = addBody("Bras 2", 8, "membre", {}, perso2);
    ai->onCollisionEnter(contact(*arm2, {}));
    // The arm under "Perso 2" is charged to the second bar, while the first keeps the value it
    // had.
    EXPECT_FLOAT_EQ(life2->Hp, 1 - 0.014f);

    // A knock-out disables this component, so switching it off by hand is enough to put the
    // opponent down. A counted touch would bring the life to 1 - 0.028.
    follow->setEnabled(false);  // knocked out
    ai->onCollisionEnter(contact(*arm, {}));
    EXPECT_FLOAT_EQ(life->Hp, 1 - 0.014f);
}

}  // namespace
}  // namespace rc::test
