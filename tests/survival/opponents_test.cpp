// Survival opponents (kills, bumps, death and return), the head follower and the void under the gaps.
#include "fighters/PlayerDirection.h"
#include "match/endgame.h"
#include "survival/Ai_HP.h"
#include "survival/VideSurvie.h"
#include "survival/suiveur.h"
#include "survival/survival_fixture.h"

namespace rc::test {
namespace {

class SurvivalOpponentTest : public SurvivalTest {
  protected:
    void SetUp() override {
        SurvivalTest::SetUp();
        addGameManager();
        // "Vie" has to come first: survivalBar pairs a later bar with the first one, and the tests
        // expect kills to be scored on this bar.
        one = survivalBar("Vie");
        two = survivalBar("Vie 2");
    }
    // An opponent as its template builds it, switched off until a spawner drops it.
    Ai_HP* opponent(float speed = 6.8f) {
        // The object stays off while its parts and links are filled in, so its first switch-on
        // already finds the movement and both pairs of eyes.
        GameObject* o = inactive("Adversaire");
        o->setLayer(11);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>();
        auto* move = o->add<PlayerDirection>();
        move->speed = speed;
        move->IsHuman = false;
        move->AiMaster = true;
        move->rb = rb;
        auto* ai = o->add<Ai_HP>();
        ai->MouvementAi = move;
        ai->yeuxNormal = world->createObject("Yeux", o);
        ai->yeuxMort = world->createObject("Yeux Morts", o);
        return ai;
    }
    Ai_HP* alive() {
        Ai_HP* ai = opponent();
        // This first switch-on already counts as a comeback for the speed: a template speed of 6.8
        // becomes 7.3 here.
        ai->gameObject().setActive(true);
        return ai;
    }
    bool deadEyes(Ai_HP* ai) { return ai->yeuxMort->activeSelf() && !ai->yeuxNormal->activeSelf(); }
    barre* one = nullptr;
    barre* two = nullptr;
};

TEST_F(SurvivalOpponentTest, EachComebackIsFasterUntilTheTopSpeed) {
    Ai_HP* ai = opponent(6.8f);
    // The template speed is recorded before any switch-on, so three comebacks give four entries:
    // 6.8, 7.3, 7.8 and 7.8. The first two add 0.5 each and the third adds nothing.
    std::vector<float> seen{ai->MouvementAi->speed};
    for (int i = 0; i < 3; ++i) {
        ai->gameObject().setActive(true);
        seen.push_back(ai->MouvementAi->speed);
        // Switching off again makes the next setActive(true) a real change of state; without it
        // only the first pass would count as a comeback.
        ai->gameObject().setActive(false);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 6.8f);
    EXPECT_FLOAT_EQ(seen[1], 7.3f);
    EXPECT_FLOAT_EQ(seen[2], 7.8f);
    EXPECT_FLOAT_EQ(seen[3], 7.8f);
}

TEST_F(SurvivalOpponentTest, AWeaponKillsForAPointAndABumpCostsTheTouchedFighter) {
    GameObject* sword = addBody("Sword", 9, "arme");
    GameObject* p1 = fighterPart("Perso");
    GameObject* p2 = fighterPart("Perso 2");
    GameObject* armedPart = fighterPart("Perso", "Main");
    // The part hangs under "Perso" but carries the weapon tag, and the tag has to win: the case
    // expects a point and no loss of health.
    armedPart->tag = "arme";
    struct Case {
        const char* what;
        GameObject* other;
        float hp1, hp2, record;
    };
    for (Case c : {Case{"weapon", sword, 1, 1, 1}, Case{"first fighter", p1, 0.85f, 1, 0},
                   Case{"second fighter", p2, 1, 0.85f, 0}, Case{"armed body part", armedPart, 1, 1, 1}}) {
        // The bars are shared by all four cases, so health and score go back to their start values
        // before each one.
        one->Hp = two->Hp = 1;
        one->TimeRecord = 0;
        // Each case needs a new opponent, because the first contact leaves the old one dead and
        // deaf to later ones.
        Ai_HP* ai = alive();
        ai->onCollisionEnter(contact(*c.other, {{0, 0}}));
        EXPECT_TRUE(ai->HasTouch) << c.what;
        EXPECT_TRUE(deadEyes(ai)) << c.what;
        EXPECT_FALSE(ai->MouvementAi->enabled()) << c.what;
        EXPECT_FLOAT_EQ(one->Hp, c.hp1) << c.what;
        EXPECT_FLOAT_EQ(two->Hp, c.hp2) << c.what;
        EXPECT_FLOAT_EQ(one->TimeRecord, c.record) << c.what << ": kills go to the team's bar";

        // Both kinds of contact are repeated on the dead opponent: the sword could add a second
        // point and the fighter could lose another 0.15, so score and health are compared with the
        // same expected values again.
        ai->onCollisionEnter(contact(*sword, {{0, 0}}));
        ai->onCollisionEnter(contact(*p1, {{0, 0}}));
        EXPECT_FLOAT_EQ(one->TimeRecord, c.record) << c.what << ": a dead opponent scores nothing";
        EXPECT_FLOAT_EQ(one->Hp, c.hp1) << c.what << ": and hurts nobody";
    }
}

TEST_F(SurvivalOpponentTest, AKillAfterTheBarEmptiedScoresNothing) {
    // The bar is emptied before the hit, so the opponent still dies but the record must stay at 0.
    one->Hp = 0;
    Ai_HP* ai = alive();
    ai->onCollisionEnter(contact(*addBody("Sword", 9, "arme"), {{0, 0}}));
    EXPECT_TRUE(ai->HasTouch);
    EXPECT_FLOAT_EQ(one->TimeRecord, 0);
}

TEST_F(SurvivalOpponentTest, SevenBumpsEmptyAFullBar) {
    GameObject* p1 = fighterPart("Perso");
    // Every bump uses up one opponent, hence a new one per pass. Seven bumps cost 7 x 0.15 = 1.05,
    // which takes a full bar to -0.05: the value is not held at zero here. The tolerance covers
    // the rounding of repeated float subtraction.
    for (int i = 0; i < 7; ++i) alive()->onCollisionEnter(contact(*p1, {{0, 0}}));
    EXPECT_NEAR(one->Hp, -0.05f, 1e-5f);
}

TEST_F(SurvivalOpponentTest, ADeadOpponentWaitsFourCallsThenLeavesAndComesBackAlive) {
    Ai_HP* ai = alive();
    // Rounding to the nearest step matters, since a float quotient just under a whole number would
    // otherwise lose a step.
    steps(static_cast<int>(std::lround(0.8f / dt())));  // past the first turn
    ai->onCollisionEnter(contact(*addBody("Sword", 9, "arme"), {{0, 0}}));
    int stepsDead = 0;
    // The limit of 500 steps ends the loop even if the opponent stays active.
    while (ai->gameObject().activeSelf() && stepsDead < 500) {
        steps(1);
        ++stepsDead;
    }
    // The kill can fall anywhere between two of the repeated calls, so the wait may differ from 4
    // x 0.4 = 1.6 s by about one call. The margin of 0.45 allows 1.15 to 2.05 s.
    EXPECT_NEAR(stepsDead * dt(), 1.6f, 0.45f) << "about four calls of 0.4 s";
    EXPECT_EQ(ai->time, 3);
    // Read while the opponent is still switched off, so the touch flag must be cleared by then and
    // not only on the return.
    EXPECT_FALSE(ai->HasTouch);
    ai->gameObject().setActive(true);
    EXPECT_FALSE(deadEyes(ai));
    EXPECT_TRUE(ai->MouvementAi->enabled());
}

TEST_F(SurvivalOpponentTest, ALivingOpponentFacesWhereItGoes) {
    Ai_HP* ai = alive();
    ai->angleRot = 10;
    ai->MouvementAi->direction = {0, 1};
    ai->fixeJoueur();
    // Straight up is 90 degrees, and the angleRot of 10 is taken off: 90 - 10 = 80.
    EXPECT_FLOAT_EQ(ai->transform().rotation(), 80);
}

TEST_F(SurvivalOpponentTest, ThePoolsCopiesFindTheTeamsBarThemselves) {
    Ai_HP* ai = alive();
    EXPECT_EQ(ai->JoueurVIe.get(), one);
}

class SuiveurTest : public SurvivalTest {
  protected:
    suiveur* follower(bool player1, Vec2 at = {}) {
        GameObject* o = inactive("Suiveur");
        o->transform().setPosition(Vec3(at));
        auto* s = o->add<suiveur>();
        s->speed = 2;
        // Player1 decides which head is looked for, and the tests read Joueur without stepping, so
        // it must be set before the object is switched on.
        s->Player1 = player1;
        o->setActive(true);
        return s;
    }
};

TEST_F(SuiveurTest, ClosesTheSameShareOfTheGapEveryStep) {
    world->createObject("Tete")->transform().setPosition({5, 0, 0});
    suiveur* s = follower(false);
    s->delay = 1;
    steps(1);
    EXPECT_EQ(s->Joueur->name, "Tete");
    // The horizontal gap of 5 times the speed of 2 gives 10. The vertical gap is 0, yet ypos is 2,
    // which matches (0 + delay 1) x 2. The position then moves by these values times one step's
    // duration.
    EXPECT_FLOAT_EQ(s->xpos, 10);
    EXPECT_FLOAT_EQ(s->ypos, 2);
    EXPECT_NEAR(s->transform().position().x, 10 * dt(), 1e-5f);
    EXPECT_NEAR(s->transform().position().y, 2 * dt(), 1e-5f);
}

TEST_F(SuiveurTest, FollowsTheRightHeadAndWaitsWhileThereIsNone) {
    world->createObject("Tete (3)")->transform().setPosition({-4, 0, 0});
    EXPECT_EQ(follower(true)->Joueur->name, "Tete (3)");

    // "Tete (3)" is in the world but must not pass for "Tete", so this follower has no target and
    // stays at its starting point.
    suiveur* lost = follower(false, {3, 3});  // there is no "Tete"
    steps(5);
    EXPECT_FALSE(lost->Joueur);
    EXPECT_EQ(lost->transform().position(), (Vec3{3, 3, 0}));
}

TEST_F(SurvivalOpponentTest, TheVoidEmptiesTheFallenFightersBarAndTakesBackAnythingElse) {
    GameObject* pit = world->createObject("Vide");
    auto* pitBox = pit->add<BoxCollider2D>();
    // The pit has to exist before "Vide Survie" is switched on, because its collider is expected
    // to be off right after that, with no step in between.
    pit->add<endgame>();
    GameObject* o = inactive("Vide Survie");
    auto* box = o->add<BoxCollider2D>();
    box->isTrigger = true;
    auto* v = o->add<VideSurvie>();
    o->setActive(true);
    EXPECT_FALSE(pitBox->enabled()) << "the duel's pit ends no survival run";
    // The second fighter falls first while the first bar is still full, which shows that only the
    // bar of the fighter who fell is emptied.
    v->onTriggerEnter(*fighterPart("Perso 2")->get<Collider2D>());
    EXPECT_FLOAT_EQ(two->Hp, 0);
    EXPECT_FLOAT_EQ(one->Hp, 1);
    v->onTriggerEnter(*fighterPart("Perso", "Tete")->get<Collider2D>());
    EXPECT_FLOAT_EQ(one->Hp, 0);

    Ai_HP* ai = alive();
    v->onTriggerEnter(*ai->getComponent<Collider2D>());
    EXPECT_FALSE(ai->gameObject().activeSelf()) << "back to its pool";
}

}  // namespace
}  // namespace rc::test
