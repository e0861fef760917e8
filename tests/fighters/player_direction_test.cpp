// Steering, the charged jump and shield, stun, and the computer's decisions.
#include <gtest/gtest.h>

#include <map>

#include "combat/BouclierAbility.h"
#include "combat/DestroyInTime.h"
#include "fighter_fixture.h"
#include "fighters/PlayerDirection.h"
#include "fighters/ai_duel.h"
#include "match/endgame.h"
#include "platform/physics/box_collider2d.h"

namespace rc {
namespace {

// Tests PlayerDirection without a full fighter. Stick values are written straight into the
// joysticks, steps() advances the world, and the results are read from the component's counters,
// the two bodies and the shield. A test calls record() first and fighter() second, so that the
// menu's choices exist when the fighter wakes.
class PlayerDirectionTest : public test::FighterTest {
  protected:
    // One fighter reduced to what steering touches: the steered point, the trunk, the shield, both pads.
    void fighter(bool right, const std::function<void(PlayerDirection&)>& edit = {}) {
        // Everything is wired inside build() because the hooks run when it returns. The edit comes
        // last, so a test can override any value set here.
        build([&] {
            GameObject* root = make(right ? "Perso 2" : "Perso");
            point = body("bout", {0, 0}, root);
            // Without gravity, steering and impulses alone move the bodies, and the expected
            // positions stay simple products.
            point->gravityScale = 0;
            torso = body(right ? "Corps d" : "Corps", {0, 1}, root);
            torso->gravityScale = 0;
            torso->mass = 175;  // the jump impulse then changes its speed by 1 m/s
            shield = make("Shield", root);
            shield->add<DestroyInTime>()->timeToDesactive = 30;
            bubble = shield->add<BouclierAbility>();
            bubble->growFactor = 0.5f;
            // The shield starts at zero size and inactive, so a test that finds it active knows
            // that a charge raised it.
            shield->transform().setLocalScale({0, 0, 0});
            shield->setActive(false);
            lj = make("Left Joystick")->add<LeftJoystick>();
            rj = make("Right Joystick")->add<RightJoystick>();
            pd = point->gameObject().add<PlayerDirection>();
            pd->rb = point;
            pd->RelativeCorpsPoint = torso;
            pd->Shield = shield;
            pd->leftJoystick = lj;
            pd->rightJoystick = rj;
            pd->PlayerOneOrTwo = right;
            pd->speed = 5;
            pd->PowerWeapon = -1000;  // the scene's value: no stick release pending
            pd->Charge = -1000;
            if (edit) edit(*pd);
        });
    }
    // Skips the pad arithmetic. The pads have no images and get no pointer events, so the value
    // holds until the next call.
    void stick(Component* pad, Vec2 v) {
        if (auto* l = dynamic_cast<LeftJoystick*>(pad)) l->inputVector = {v.x, v.y, 0};
        if (auto* r = dynamic_cast<RightJoystick*>(pad)) r->inputVector = {v.x, v.y, 0};
    }
    float dt() const { return world->time().fixedDeltaTime; }

    PlayerDirection* pd = nullptr;
    Rigidbody2D* point = nullptr;
    Rigidbody2D* torso = nullptr;
    GameObject* shield = nullptr;
    BouclierAbility* bubble = nullptr;
    LeftJoystick* lj = nullptr;
    RightJoystick* rj = nullptr;
};

// The distance is steps times speed times step length, 50 * 5 * dt, although the stick is pushed
// by just 0.1. After the release one step passes before the position is sampled, so the drift
// check starts from rest.
TEST_F(PlayerDirectionTest, AHeldStickMovesTheSteeredPointAtSpeedWhateverItsLength) {
    record();
    fighter(false);
    stick(lj, {0.1f, 0});  // a short push steers at full speed: the direction is normalised
    steps(50);
    EXPECT_EQ(pd->direction, Vec2(1, 0));
    EXPECT_NEAR(point->position().x, 50 * 5 * dt(), 1e-3f);
    EXPECT_NEAR(point->position().y, 0, 1e-4f);
    stick(lj, {});
    steps(1);
    float stopped = point->position().x;
    steps(10);
    EXPECT_NEAR(point->position().x, stopped, 1e-4f);
}

// The two pads point in different directions, so the resulting direction tells which one was read.
// The left one points down, because an upward push is dropped without recent ground.
TEST_F(PlayerDirectionTest, EachSideReadsItsPad) {
    struct Case {
        bool onePlayer, leftUser, right;
        bool readsRightPad;
    };
    const Case cases[] = {
        {false, false, false, false},  // two players: left fighter, left pad
        {false, false, true, true},
        {true, false, false, true},  // one right-handed player steers with the right pad
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        // SetUp() replaces the world and clears the record pointer, so a case can't see the
        // previous one's fighter or choices.
        SetUp();
        record([&](GameManager& g) {
            g.OnePlayer = c.onePlayer;
            g.LeftUser = c.leftUser;
        });
        fighter(c.right);
        stick(lj, {0, -0.2f});
        stick(rj, {0.2f, 0});
        steps(1);
        EXPECT_EQ(pd->direction, c.readsRightPad ? Vec2(1, 0) : Vec2(0, -1))
            << c.onePlayer << c.leftUser << c.right;
        TearDown();
    }
}

// AbilityControl counts the steps on which the push qualifies. It reads 44 after 44 steps, and the
// 45th fires the jump and puts it back to 0. The impulse follows the stick, not straight up:
// (0.05, 0.2) normalises to (0.24, 0.97).
TEST_F(PlayerDirectionTest, FortyFiveQualifyingStepsUpJumpOnce) {
    record();
    fighter(false);
    pd->ColTime = 100;         // the feet just touched ground
    steps(1);                  // steering up is allowed from the step after
    stick(lj, {0.05f, 0.2f});  // normalised y 0.97
    for (int i = 1; i <= 44; ++i) {
        steps(1);
        ASSERT_NEAR(torso->velocity.y, 0, 1e-4f) << "step " << i;
        ASSERT_EQ(pd->AbilityControl, i);
    }
    steps(1);
    EXPECT_EQ(pd->AbilityControl, 0);
    Vec2 d = Vec2(0.05f, 0.2f).normalized();
    EXPECT_NEAR(torso->velocity.x, d.x, 1e-3f);  // impulse 175 on a 175 kg trunk
    EXPECT_NEAR(torso->velocity.y, d.y, 1e-3f);
    // The stick is still held and a new count is running, but 20 steps fall short of the 45 a
    // second jump needs.
    steps(20);
    EXPECT_NEAR(torso->velocity.y, d.y, 1e-3f);  // once only
}

// The threshold applies to the normalised direction: 0.69 / 0.997 = 0.692 just misses 0.7,
// although the push is far longer than the ones that charge elsewhere.
TEST_F(PlayerDirectionTest, ChargingNeedsRecentGroundAndAFirmPush) {
    record();
    fighter(false);
    pd->ColTime = 100;
    stick(lj, {0.72f, 0.69f});  // normalised y below 0.7: no charge
    steps(5);
    EXPECT_EQ(pd->AbilityControl, 0);
    pd->ColTime = 40;  // ten more steps of recent ground, then the count starts over
    stick(lj, {0, 0.2f});
    steps(9);
    EXPECT_EQ(pd->AbilityControl, 9);
    // The ground runs out after the tenth step, so the count drops back to 0 without reaching 45
    // and no jump follows.
    steps(11);
    EXPECT_EQ(pd->AbilityControl, 0);
    EXPECT_NEAR(torso->velocity.y, 0, 1e-4f);
    // Without a bar the count still runs.
    pd->ColTime = 100;
    steps(10);
    EXPECT_EQ(pd->AbilityControl, 10);
}

// A downward push charges as well, towards the shield. After 30 steps the fill is 30 / 61 = 0.49,
// which serves directly as alpha and, times 3, as width: 1.48. The height stays at 0.27.
TEST_F(PlayerDirectionTest, TheBarFillsWithTheCharge) {
    record();
    SpriteRenderer* bar = nullptr;
    fighter(false, [&](PlayerDirection& p) {
        bar = make("Barre")->add<SpriteRenderer>();
        p.AbilityBarre = bar;
    });
    pd->ColTime = 100;
    stick(lj, {0, -0.2f});
    steps(30);
    float lol = 30.0f / 61;
    EXPECT_NEAR(bar->color.a, lol, 1e-5f);
    EXPECT_NEAR(bar->transform().localScale().x, 3 * lol, 1e-5f);
    EXPECT_NEAR(bar->transform().localScale().y, 0.27f, 1e-5f);
    // A sideways push doesn't qualify, so a single step empties the bar.
    stick(lj, {0.2f, 0});
    steps(1);
    EXPECT_EQ(bar->color, Color::clear());
    EXPECT_EQ(bar->transform().localScale(), Vec3(0, 0, 0));
}

// A full recharge sets the lifetime to 140 and the size to 6. Raising the shield divides both by
// 1.4 and empties ShieldIntensity, so without another full recharge the next shield is smaller:
// 140 / 1.4 = 100, then 100 / 1.4 = 71.4, kept as 71.
TEST_F(PlayerDirectionTest, ShieldLastsAHundredStepsAfterARechargeThenSeventyOne) {
    record();
    fighter(false);
    steps(60);  // from 40 to a full recharge of 100
    EXPECT_EQ(pd->ShieldIntensity, 100);
    auto* life = shield->get<DestroyInTime>();
    EXPECT_EQ(life->timeToDesactive, 140);
    EXPECT_FLOAT_EQ(bubble->sizeMax, 6);

    // Moves the trunk away from where it was built, to show that the shield is placed at the
    // trunk's position when it rises.
    torso->transform().setPosition({3, 2, 0});
    pd->ColTime = 100;
    stick(lj, {0, -0.25f});
    steps(45);
    ASSERT_TRUE(shield->activeSelf());
    EXPECT_EQ(life->timeToDesactive, 100);
    EXPECT_FLOAT_EQ(bubble->sizeMax, 6 / 1.4f);
    EXPECT_EQ(shield->transform().position().xy(), Vec2(3, 2));
    EXPECT_EQ(pd->ShieldIntensity, 0);
    // The number of steps left for which the trunk is held, counting down from here.
    EXPECT_EQ(pd->timeShield, 9);

    // Still held: the next charge restarts the bubble, shorter.
    pd->ColTime = 100;
    steps(45);
    ASSERT_TRUE(shield->activeSelf());
    EXPECT_EQ(life->timeToDesactive, 71);
    // Releasing the stick stops further charges, which would restart the bubble and spoil the
    // count.
    stick(lj, {});
    int lived = 0;
    // The bound of 200 makes a shield that fails to end show up as a wrong count instead of an
    // endless loop.
    while (shield->activeSelf() && lived < 200) {
        steps(1);
        ++lived;
    }
    EXPECT_EQ(lived, 71);
}

// timeShield is 9 when the shield rises. The first step takes it to 8 and seven more take it to 1;
// as long as it stays above 1 the trunk's velocity is zeroed.
TEST_F(PlayerDirectionTest, TheShieldHoldsTheTrunkStillForAFewSteps) {
    record();
    fighter(false);
    pd->ColTime = 100;
    stick(lj, {0, -0.25f});
    steps(45);
    ASSERT_TRUE(shield->activeSelf());
    stick(lj, {});
    torso->velocity = {4, 0};
    steps(1);
    EXPECT_EQ(torso->velocity, Vec2{});
    // The speed is set again before every step because the hold wipes it; the last one survives.
    for (int i = 0; i < 7; ++i) {
        torso->velocity = {4, 0};
        steps(1);
    }
    EXPECT_EQ(pd->timeShield, 1);  // the step that reaches 1 lets go
    EXPECT_EQ(torso->velocity, Vec2(4, 0));
}

// The direction is normalised first and its upward part removed afterwards, with no second
// normalisation. A diagonal push therefore keeps x = 0.707 instead of going back to full speed,
// and a push straight up moves nothing.
TEST_F(PlayerDirectionTest, WithoutRecentGroundOnlyTheUpwardPartIsIgnored) {
    record();
    fighter(false);
    pd->ColTime = 0;
    stick(lj, {0, 0.25f});
    steps(3);
    EXPECT_NEAR(point->position().y, 0, 1e-4f);
    stick(lj, {0.2f, 0.2f});
    steps(1);
    EXPECT_NEAR(pd->direction.x, 0.7071f, 1e-4f);
    EXPECT_EQ(pd->direction.y, 0);
    stick(lj, {0, -0.2f});
    steps(1);
    EXPECT_EQ(pd->direction, Vec2(0, -1));
}

// The stick is held throughout. The seventh step moves the point by one normal step of 5 * dt, so
// the push held during the stun isn't made up for later.
TEST_F(PlayerDirectionTest, AStunOfTenClearsOnTheSeventhStep) {
    record();
    fighter(false);
    stick(lj, {0.2f, 0});
    pd->stunBras = 10;
    steps(6);
    EXPECT_NEAR(point->position().x, 0, 1e-5f);
    steps(1);
    EXPECT_NEAR(point->position().x, 5 * dt(), 1e-4f);
}

// Most columns are straight lines in the level L: chase 5 + 11L, wander 27 - 3L, jump 2L, idle 36
// - 4L. The shield weight is 1 below level 7, then 3L + 3; the ability weight is 1 below level 4,
// then L * L + 15, so level 5 gives 40.
TEST_F(PlayerDirectionTest, TheComputersWeightsFollowItsLevel) {
    // After the decision's own overrides: R_Cherche, R_Random, R_Shield, R_Jump, R_Ability, R_Rienfaire.
    const int table[10][6] = {
        {5, 27, 1, 0, 1, 36},   {16, 24, 1, 2, 1, 32},   {27, 21, 1, 4, 1, 28},  {38, 18, 1, 6, 1, 24},
        {49, 15, 1, 8, 31, 20}, {60, 12, 1, 10, 40, 16}, {71, 9, 1, 12, 51, 12}, {82, 6, 24, 14, 64, 8},
        {93, 3, 27, 16, 79, 4}, {104, 0, 30, 18, 96, 0},
    };
    for (int L = 0; L <= 9; ++L) {
        SetUp();
        record([&](GameManager& g) {
            g.OnePlayer = true;
            g.AiLevel = L;
        });
        fighter(true);
        steps(1);
        ASSERT_TRUE(pd->AI);
        EXPECT_EQ(pd->Level, L);
        // The overrides are applied by the decision itself, so the weights are read after it has
        // run and not right after waking.
        steps(25);  // the first decision, 0.5 s in
        const int got[6] = {pd->R_Cherche, pd->R_Random,  pd->R_Shield,
                            pd->R_Jump,    pd->R_Ability, pd->R_Rienfaire};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], table[L][k]) << "level " << L << " column " << k;
        TearDown();
    }
}

// In a one-player duel the left fighter stays human and gets no repeating decision. AiMaster
// overrides this: with it, even the left fighter of a two-player game is driven by the computer.
TEST_F(PlayerDirectionTest, OnlyTheRightFighterOfAOnePlayerDuelIsTheComputer) {
    record([](GameManager& g) { g.OnePlayer = true; });
    fighter(false);
    steps(1);
    EXPECT_FALSE(pd->AI);
    EXPECT_FALSE(pd->isInvoking("lul"));
    SetUp();
    record();
    fighter(false, [](PlayerDirection& p) { p.AiMaster = true; });
    steps(1);
    EXPECT_TRUE(pd->AI);
    EXPECT_TRUE(pd->isInvoking("lul"));
}

// What one decision did, told apart by the values it leaves.
enum class Choice { Chase, Wander, Shield, Jump, Idle };
// Calls the decision directly, with no time passing, and names the outcome by its traces. Both
// drift values start at 0.5, so finding them unchanged means idle. PauseCherche isn't reset here;
// a chase is told from a wander because the decision itself changes that value when it rolls
// something else.
Choice decide(PlayerDirection& pd) {
    pd.Devx = pd.Devy = 0.5f;
    pd.lul();
    if (pd.Devy == -30) return Choice::Shield;
    if (pd.Devy == 30) return Choice::Jump;
    if (pd.PauseCherche == 1) return Choice::Chase;
    return pd.Devx == 0.5f && pd.Devy == 0.5f ? Choice::Idle : Choice::Wander;
}

TEST_F(PlayerDirectionTest, DecisionsAndReleasesFollowTheWeights) {
    struct Case {
        int level;
        double share[5];  // chase, wander, shield, jump, idle: expected shares of the roll
        double release;   // of the chases
    };
    const Case cases[] = {
        {1, {17 / 75.0, 24 / 75.0, 1 / 75.0, 2 / 75.0, 31 / 75.0}, 2 / 100.0},
        {9, {105 / 152.0, 0, 30 / 152.0, 17 / 152.0, 0}, 97 / 100.0},
    };
    for (const Case& c : cases) {
        SetUp();
        record([&](GameManager& g) {
            g.OnePlayer = true;
            g.AiLevel = c.level;
        });
        fighter(true);
        steps(1);
        const int n = 6000;
        std::map<Choice, int> count;
        int chases = 0, releases = 0;
        for (int i = 0; i < n; ++i) {
            Choice ch = decide(*pd);
            ++count[ch];
            if (ch == Choice::Chase) {
                ++chases;
                if (pd->ability == 0 || pd->strikePending()) ++releases;  // level 9 times its let-go
            } else {
                ASSERT_EQ(pd->ability, 1);  // only a chase lets go of the stick
                ASSERT_FALSE(pd->strikePending());
            }
        }
        for (int k = 0; k < 5; ++k) {
            double got = count[static_cast<Choice>(k)] / double(n);
            EXPECT_NEAR(got, c.share[k], 0.025) << "level " << c.level << " choice " << k;
            if (c.share[k] == 0) {
                EXPECT_EQ(count[static_cast<Choice>(k)], 0);
            }
        }
        EXPECT_NEAR(releases / double(chases), c.release, 0.03) << "level " << c.level;
        TearDown();
    }
}

// Plays through the computer's three states: following the target, holding a direction while
// Charge runs, and letting go while PowerWeapon runs.
TEST_F(PlayerDirectionTest, TheComputerSeeksHoldsAndLetsGo) {
    record([](GameManager& g) {
        g.OnePlayer = true;
        g.AiLevel = 1;  // the straight chase; the higher levels' approach has its own tests
    });
    GameObject* target = nullptr;
    build([&] {
        // Takes the left trunk's name, because fighter(true) builds just the right one.
        target = make("Corps");
        target->transform().setPosition({-3, 4, 0});
    });
    fighter(true);
    // Recent ground is needed here too, or the upward part of the chase would be dropped.
    pd->ColTime = 100;
    pd->DirectionHaut = 1;
    steps(1);
    // The offset (-3, 4) has length 5, hence (-0.6, 0.8).
    EXPECT_NEAR(pd->direction.x, -0.6f, 1e-4f);
    EXPECT_NEAR(pd->direction.y, 0.8f, 1e-4f);
    pd->Charge = 3;  // holds last step's direction while it counts down
    // The target jumps to the other side, so a direction that still points left can only be the
    // held one.
    target->transform().setPosition({10, 0, 0});
    steps(3);
    EXPECT_NEAR(pd->direction.x, -0.6f, 1e-3f);
    steps(2);
    EXPECT_NEAR(pd->direction.x, 1, 1e-3f);
    pd->PowerWeapon = 3;  // a release: nothing for as long as it stays non-negative
    steps(3);
    EXPECT_EQ(pd->direction, Vec2{});
    steps(1);
    EXPECT_NEAR(pd->direction.x, 1, 1e-3f);
}

TEST_F(PlayerDirectionTest, ATimedStrikeLetsGoOnceTheOpponentIsInReach) {
    record([](GameManager& g) {
        g.OnePlayer = true;
        g.AiLevel = 9;
    });
    GameObject* target = nullptr;
    build([&] {
        target = make("Corps");
        target->transform().setPosition({-10, 0, 0});
    });
    fighter(true);
    steps(1);
    auto decideUntil = [&](bool pending) {
        for (int i = 0; i < 200 && pd->strikePending() != pending; ++i) {
            pd->lul();
            pd->Devx = pd->Devy = 0;  // a chase, whatever the roll: the test is about the let-go
            pd->PauseCherche = 1;
        }
        ASSERT_EQ(pd->strikePending(), pending);
    };
    decideUntil(true);
    steps(3);  // out of reach: it keeps chasing
    EXPECT_NEAR(pd->direction.x, -1, 1e-3f);
    EXPECT_TRUE(pd->strikePending());
    target->transform().setPosition({-3, 0, 0});
    steps(1);
    EXPECT_EQ(pd->direction, Vec2{});  // let go
    EXPECT_FALSE(pd->strikePending());
    steps(1);
    EXPECT_NEAR(pd->direction.x, -1, 1e-3f);

    // Out of reach for its whole wait, it lets go anyway when the wait is over.
    target->transform().setPosition({-10, 0, 0});
    decideUntil(true);
    steps(PlayerDirection::kStrikeWait - 1);
    EXPECT_NEAR(pd->direction.x, -1, 1e-3f);
    EXPECT_TRUE(pd->strikePending());
    steps(1);
    EXPECT_EQ(pd->direction, Vec2{});
    EXPECT_FALSE(pd->strikePending());
}

TEST_F(PlayerDirectionTest, ALetGoWhoseDashWouldRunIntoSpikesIsHeldBack) {
    record([](GameManager& g) {
        g.OnePlayer = true;
        g.AiLevel = 5;  // lets go as soon as it decides to, but looks first
    });
    GameObject* spikes = nullptr;
    build([&] {
        make("Corps")->transform().setPosition({-6, 0, 0});
        spikes = make("Spikes");
        spikes->transform().setPosition({-10, 0, 0});  // beyond the opponent, on the line of a dash
        spikes->add<BoxCollider2D>()->size = {0.5f, 6};
        spikes->add<endgame>();
    });
    fighter(true);
    steps(1);
    auto decideToLetGo = [&] {
        for (int i = 0; i < 200 && !pd->strikePending(); ++i) {
            pd->lul();
            pd->Devx = pd->Devy = 0;
            pd->PauseCherche = 1;
        }
        ASSERT_TRUE(pd->strikePending());
    };
    decideToLetGo();
    steps(1);
    EXPECT_NEAR(pd->direction.x, -1, 1e-3f);  // held on and chasing: the let-go is dropped
    EXPECT_FALSE(pd->strikePending());

    spikes->setActive(false);
    steps(BlinkingHazards::kRememberSteps + 1);  // gone for good, not blinking
    decideToLetGo();
    steps(1);
    EXPECT_EQ(pd->direction, Vec2{});  // a clear line: let go at once
}

// The record describes a two-player game, so it is the AiDuel service that turns the left fighter
// into a computer, with the first of the two levels. The targets lie in different directions:
// "Corps" to the left, "Corps d" straight up.
TEST_F(PlayerDirectionTest, ComputerAgainstComputerDrivesBothAndTheLeftHuntsTheRight) {
    record();
    world->service<AiDuel>().enable(3, 8);
    GameObject* right = nullptr;
    build([&] {
        make("Corps")->transform().setPosition({-10, 0, 0});
        right = make("Corps d");
        right->transform().setPosition({0, 5, 0});
    });
    fighter(false);
    pd->DirectionHaut = 1;
    pd->ColTime = 100;
    steps(1);
    EXPECT_TRUE(pd->AI);
    EXPECT_EQ(pd->Level, 3);
    EXPECT_NEAR(pd->direction.y, 1, 1e-4f);  // towards "Corps d", not its own trunk
}

// The opponent is level with the steered point, so the plain chase runs flat to the right at level
// 1. At level 9 the spikes just below the route must bend it upwards by more than 0.5.
TEST_F(PlayerDirectionTest, AHighLevelStaysOffSpikesOnItsWay) {
    struct Case {
        int level;
        bool climbs;
    };
    for (Case c : {Case{1, false}, Case{9, true}}) {
        SCOPED_TRACE(c.level);
        TearDown();  // a fresh world for each level
        SetUp();
        record();
        world->service<AiDuel>().enable(c.level, 1);
        BoxCollider2D* spentCollider = nullptr;
        build([&] {
            make("Corps d")->transform().setPosition({6, 0, 0});
            GameObject* spikes = make("Spikes");
            spikes->transform().setPosition({1, -0.5f, 0});  // just under our trunk, between us
            spikes->add<BoxCollider2D>()->size = {2, 0.5f};
            spikes->add<endgame>();
            // Spikes that ended a round already (their collider switched off) are no threat.
            GameObject* spent = make("Spent spikes");
            // If these counted, they would press down from above and work against the climb that
            // level 9 is expected to make.
            spent->transform().setPosition({0, 1.2f, 0});  // right over our trunk
            spentCollider = spent->add<BoxCollider2D>();
            spent->add<endgame>();
        });
        spentCollider->setEnabled(false);
        fighter(false);
        pd->DirectionHaut = 1;
        pd->ColTime = 100;
        steps(1);
        EXPECT_EQ(pd->direction.y > 0.5f, c.climbs);
    }
}

TEST_F(PlayerDirectionTest, TheComputerSteersAtItsLevelsPaceAndAHumanAtFullSpeed) {
    struct Case {
        bool computer;
        int level;
        float share;
    };
    for (Case c : {Case{true, 5, 0.8f}, Case{true, 9, 1}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        record();
        if (c.computer) world->service<AiDuel>().enable(c.level, 1);
        build([&] { make("Corps d")->transform().setPosition({100, 0, 0}); });
        fighter(false);
        stick(lj, {1, 0});
        steps(20);  // before the first decision, which might stand it still
        EXPECT_NEAR(point->position().x, 20 * 5 * c.share * dt(), 1e-3f);
    }
}

TEST_F(PlayerDirectionTest, FromLevelSevenTheChaseGoesRoundToTheOpponentsHazardFreeSide) {
    struct Case {
        int level;
        float spikesX;
        bool goesOver;
    };
    // The opponent 3 m to the right; spikes far to the left put us on their side of it, far to the
    // right on its other side already.
    for (Case c : {Case{7, -20, true}, Case{6, -20, false}, Case{9, 20, false}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        record();
        world->service<AiDuel>().enable(c.level, 1);
        build([&] {
            make("Corps d")->transform().setPosition({3, 0, 0});
            GameObject* spikes = make("Spikes");
            spikes->transform().setPosition({c.spikesX, 0, 0});
            spikes->add<BoxCollider2D>()->size = {1, 1};
            spikes->add<endgame>();
        });
        fighter(false);
        pd->DirectionHaut = 1;
        pd->ColTime = 100;
        steps(1);
        EXPECT_GT(pd->direction.x, 0.9f);
        EXPECT_EQ(pd->direction.y > 0.1f, c.goesOver);
    }
}

// Every decision draws PowerWeapon from 0 to 3. A 2 means a pause: no drift, no direction, and a
// new choice of which player to follow. The other values give a drift of at most 0.7 on either
// axis.
TEST_F(PlayerDirectionTest, SurvivalOpponentsDriftPauseAndPickATarget) {
    record([](GameManager& g) {
        g.Survival = true;
        g.TwoPlayerSurvival = true;
    });
    fighter(true, [](PlayerDirection& p) {
        p.AiMaster = true;
        p.IsHuman = false;
    });
    steps(1);
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) {
        pd->lul();
        ++seen[pd->PowerWeapon];
        if (pd->PowerWeapon == 2) {
            EXPECT_EQ(pd->Devx, 0);
            EXPECT_EQ(pd->direction, Vec2{});
            EXPECT_TRUE(pd->AiSuivrePlayer == 0 || pd->AiSuivrePlayer == 1);
        } else {
            EXPECT_LE(std::fabs(pd->Devx), 0.7f);
            EXPECT_LE(std::fabs(pd->Devy), 0.7f);
        }
    }
    // The map is sorted, so four entries with 0 first and 3 last can only be 0, 1, 2 and 3.
    EXPECT_EQ(seen.size(), 4u);  // 0 to 3
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 3);
    pd->AiSuivrePlayer = 5;  // neither player: the direction is left as it was
    // A negative value ends the pause and the zeroed drift adds nothing, so only the choice of
    // target could still change the direction.
    pd->PowerWeapon = -10;
    pd->Devx = pd->Devy = 0;
    pd->direction = {1, 0};
    steps(1);
    EXPECT_EQ(pd->direction, Vec2(1, 0));
}

}  // namespace
}  // namespace rc
