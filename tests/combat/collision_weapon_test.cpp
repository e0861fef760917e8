// The hit resolver: damage by part, strengths and their re-arm timers, the side filter, clashes.
#include "combat/CollisionWeapon.h"
#include "combat/combat_fixture.h"
#include "fighters/PlayerDirection.h"
#include "match/barre.h"
#include "platform/audio/audio_source.h"

namespace rc::test {
namespace {

// Sets up one blade with the objects its resolver acts on: a health bar, a holder to stun, a trunk
// to push and a spark to show. Tests hand contacts straight to onCollisionEnter instead of waiting
// for bodies to meet, then read the effects from velocities, health and timers.
class CollisionWeaponTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        gm = addGameManager();
        GameObject* bars = inactive("Bars");
        bar = world->createObject("Barre", bars)->add<barre>();
        holder = world->createObject("bout", bars)->add<PlayerDirection>();
        // Far from the blade and the targets, so a change in its velocity comes from the resolver.
        trunk = addBody("Corps d", 11, "Untagged", {0, 50});

        GameObject* w = inactive("Blade");
        w->setLayer(9);
        w->tag = "arme";
        auto* rb = w->add<Rigidbody2D>();
        rb->gravityScale = 0;
        w->add<BoxCollider2D>()->size = {0.1f, 0.1f};
        weapon = w->add<CollisionWeapon>();
        // The strengths and damages expected in the tests hold for these settings.
        weapon->chocpowerWeapon = weapon->chocpowerTete = weapon->chocpowerMember =
            weapon->chocpowerSmallMember = 1;
        weapon->DAMAGE = 0.3f;
        weapon->AutreJoueur = bar;
        weapon->CorpsDeAutreStick = trunk->get<Rigidbody2D>();
        weapon->PlayerBout = &holder->gameObject();
        spark = inactive("Spark");
        weapon->collision = spark;
        // Switched on last, so the blade becomes active with its fields already filled.
        w->setActive(true);
    }

    // A part to strike, away from the blade and from earlier targets, so only the resolver's force
    // moves it.
    GameObject* target(const std::string& tag, int layer = 11) {
        // Successive targets stand at x = 5, 10, 15 and so on, so they don't touch one another.
        return addBody("Part", layer, tag, {5.0f * static_cast<float>(++targets), 20});
    }
    int targets = 0;

    // Strikes `part` with the blade moving at `speed`, the contact points 1 m to the right of the blade:
    // the force per point is then (strength, 0), whether the offset is normalised or not.
    Vec2 strike(GameObject* part, float speed, int points = 1) {
        // The blade moves along y while the contact lies along x, so a push along the blade's
        // motion would show up in f.y.
        weapon->Membre->velocity = {0, speed};
        Vec2 here = weapon->transform().position().xy();
        std::vector<Vec2> pts(static_cast<size_t>(points), here + Vec2{1, 0});
        weapon->onCollisionEnter(contact(*part, pts));
        // Stopped before the physics step, so the blade stays where it is and later strikes start
        // from the same place.
        weapon->Membre->velocity = {};
        // The step also counts both re-arm timers down once, which is why tests that use strike
        // see 9 where the hit set 10.
        return velocityAfterStep(*part) / dt();  // mass 1: the force it received
    }

    GameManager* gm = nullptr;
    barre* bar = nullptr;
    PlayerDirection* holder = nullptr;
    GameObject* trunk = nullptr;
    CollisionWeapon* weapon = nullptr;
    GameObject* spark = nullptr;
};

TEST_F(CollisionWeaponTest, StrengthByPartStruckAndWeaponSpeed) {
    struct Case {
        // The rows fit simple formulas: a head gives 50 + s0 / 3, so speed 5 gives 50 + 50 / 3 =
        // 66.667. A limb gives 10 + s0 / 3 but stops at 40, and a weapon gives 30 + s0 but stops
        // at 80. Speeds 25 and 40 lie beyond the point where s0 reaches 200.
        const char* tag;
        float speed;
        float strength;
    };
    // s0 = min(speed * 10, 200).
    const Case cases[] = {
        {"arme", 0, 30},
        {"arme", 3, 60},
        {"arme", 25, 80},
        {"pointfaible", 0, 41.667f},
        {"pointfaible", 5, 58.333f},
        {"pointfaible", 40, 108.333f},
        {"membre", 0, 10},
        {"membre", 5, 26.667f},
        {"membre", 20, 40},
        {"tete", 0, 50},
        {"tete", 5, 66.667f},
        {"tete", 20, 116.667f},
    };
    for (const Case& c : cases) {
        // Clears what the previous row's hit left, since a running timer would hold back this one.
        weapon->TimeReCollision = weapon->TimeCollision = -1;
        Vec2 f = strike(target(c.tag), c.speed);
        EXPECT_NEAR(f.x, c.strength, 0.01f) << c.tag << " at speed " << c.speed;
        EXPECT_NEAR(f.y, 0, 1e-4f);
    }
}

TEST_F(CollisionWeaponTest, ASecondContactPointTransformsTheStrengthAgain) {
    Vec2 f = strike(target("tete"), 20, 2);
    // The second point feeds the first strength back in as s0: 50 + 116.667 / 3 = 88.889. Both
    // points push the same way, so the forces add up.
    EXPECT_NEAR(f.x, 116.667f + 88.889f, 0.02f);
    weapon->TimeReCollision = -1;
    f = strike(target("membre"), 0, 2);
    // The same for a limb: 10 at the first point, then 10 + 10 / 3 = 13.333.
    EXPECT_NEAR(f.x, 10 + 13.333f, 0.02f);
}

TEST_F(CollisionWeaponTest, ClashStunsTheHolderByTheWeaponSpeed) {
    // The stun equals half of s0: speed 5 gives 50 / 2 = 25, and speed 30 is capped at 200 / 2 =
    // 100.
    for (auto [speed, stun] : {std::pair{0.0f, 0.0f}, {5.0f, 25.0f}, {30.0f, 100.0f}}) {
        weapon->TimeReCollision = -1;
        // A value no row expects, so the 0 at speed 0 must have been written by the hit.
        holder->stunBras = -7;
        strike(target("arme", 12), speed);
        EXPECT_FLOAT_EQ(holder->stunBras, stun) << "speed " << speed;
    }
    weapon->TimeReCollision = -1;
    weapon->PlayerBout = nullptr;
    strike(target("arme", 12), 5);  // no holder: nothing to stun, nothing breaks
    EXPECT_EQ(weapon->TimeReCollision, 9) << "knocked back, one step ago";
}

TEST_F(CollisionWeaponTest, LimbHitsPushTheTrunkExceptInTwoPlayerSurvival) {
    strike(target("membre"), 5);
    // A limb at speed 5 receives 10 + 50 / 3 = 26.667, and the trunk gets one and a half times
    // that, 40.
    EXPECT_NEAR(trunk->get<Rigidbody2D>()->velocity.x / dt(), 26.667f * 1.5f, 0.02f);
    // Clears the first push; otherwise the zero expected below could not be told from leftover
    // motion.
    trunk->get<Rigidbody2D>()->velocity = {};
    gm->TwoPlayerSurvival = true;
    weapon->TimeReCollision = -1;
    strike(target("membre"), 5);
    EXPECT_FLOAT_EQ(trunk->get<Rigidbody2D>()->velocity.x, 0);
}

TEST_F(CollisionWeaponTest, DamageByPartWhateverTheSpeed) {
    struct Case {
        const char* tag;
        float damage;
    };
    // The last two rows cost no health, yet they must still start the knock-back timer.
    for (Case c : {Case{"pointfaible", 0.2f}, Case{"membre", 0.15f}, Case{"tete", 0.25f}, Case{"arme", 0},
                   Case{"sol", 0}}) {
        // Refilled for each row, so the loss measured is that of one hit.
        bar->Hp = 1;
        weapon->TimeCollision = weapon->TimeReCollision = -1;
        strike(target(c.tag), 17);
        EXPECT_NEAR(1 - bar->Hp, c.damage, 1e-6f) << c.tag;
        EXPECT_EQ(weapon->TimeReCollision, 9) << "every tag, or none, re-arms (one step ago)";
    }
}

// Follows one head through both countdowns. A full hit sets TimeCollision to 5 and TimeReCollision
// to 10, and each step takes one off. After 3 steps they are 2 and 7, so nothing happens; after 6
// they are -1 and 4, so only damage passes; after 11 the knock-back is free again too.
TEST_F(CollisionWeaponTest, TwoReArmTimers) {
    GameObject* head = target("tete");
    auto hit = [&] {
        float before = bar->Hp;
        int reBefore = weapon->TimeReCollision;
        weapon->onCollisionEnter(contact(*head, {{1, 0}}));
        bool damaged = bar->Hp < before;
        // The earlier value matters as well: a timer still at 10 from a hit in the same step would
        // otherwise pass for a new knock-back.
        bool knocked = weapon->TimeReCollision == 10 && reBefore < 0;
        return std::pair{damaged, knocked};
    };
    EXPECT_EQ(hit(), std::pair(true, true)) << "fresh: damage and knock-back";
    steps(3);
    EXPECT_EQ(hit(), std::pair(false, false)) << "both timers re-arming";
    steps(3);
    EXPECT_EQ(weapon->TimeCollision, -1);
    EXPECT_EQ(hit(), std::pair(true, false)) << "damage again, knock-back still re-arming";
    // No step passes between these two hits, so a damage timer restarted by the first would block
    // the second.
    EXPECT_EQ(hit(), std::pair(true, false)) << "and it resets nothing";
    steps(5);
    EXPECT_EQ(weapon->TimeReCollision, -1);
    EXPECT_EQ(hit(), std::pair(true, true)) << "eleven steps after the hit";
    EXPECT_EQ(weapon->TimeCollision, 5);

    // Both timers are running here, at 5 and 10, so the -1 values below can only come from
    // switching the blade off and on.
    weapon->gameObject().setActive(false);
    weapon->gameObject().setActive(true);
    EXPECT_EQ(weapon->TimeCollision, -1) << "shown again, it can hit at once";
    EXPECT_EQ(weapon->TimeReCollision, -1);
}

TEST_F(CollisionWeaponTest, SideFilter) {
    struct Case {
        bool onlyEnemy, blue, red;
        int layer;
        bool acts;
    };
    // With the filter on, a blue object acts on layer 11 and a red one on layer 8, while an object
    // with neither colour acts on neither layer. With it off, layer 8 is struck whether or not the
    // object is blue.
    const Case cases[] = {
        {true, true, false, 11, true},  {true, true, false, 8, false},  {true, false, true, 8, true},
        {true, false, true, 11, false}, {true, false, false, 8, false}, {true, false, false, 11, false},
        {false, false, false, 8, true}, {false, true, false, 8, true},
    };
    for (const Case& c : cases) {
        weapon->AttackOnlyEnnemy = c.onlyEnemy;
        weapon->BlueObject = c.blue;
        weapon->RedObject = c.red;
        weapon->TimeCollision = weapon->TimeReCollision = -1;
        bar->Hp = 1;
        weapon->onCollisionEnter(contact(*target("tete", c.layer), {{1, 0}}));
        EXPECT_EQ(bar->Hp < 1, c.acts) << "layer " << c.layer << " blue " << c.blue << " red " << c.red;
        // Compared with 10, not 9, because the contact is delivered directly and no step runs
        // before the check.
        EXPECT_EQ(weapon->TimeReCollision == 10, c.acts) << "an ignored collision touches no timer";
    }
}

TEST_F(CollisionWeaponTest, ASparkStillPlayingIsNotMoved) {
    GameObject* head = target("tete");
    weapon->onCollisionEnter(contact(*head, {{2, 3}}));
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->transform().position().xy(), (Vec2{2, 3}));
    // Re-armed by hand, so that only the spark still being active can keep it in place.
    weapon->TimeReCollision = -1;
    weapon->onCollisionEnter(contact(*head, {{5, 5}}));
    EXPECT_EQ(spark->transform().position().xy(), (Vec2{2, 3}));
    // Stands in for the effect coming to its end, after which the next hit may place it again.
    spark->setActive(false);
    weapon->TimeReCollision = -1;
    weapon->onCollisionEnter(contact(*head, {{5, 5}}));
    EXPECT_EQ(spark->transform().position().xy(), (Vec2{5, 5}));
}

TEST_F(CollisionWeaponTest, SoundFollowsTheGameVolume) {
    // Created before the projectile is switched on, so there is a source to find by then.
    auto* cam = world->createObject("Main Camera")->add<AudioSource>();
    GameObject* w = inactive("Projectile");
    auto* r = w->add<CollisionWeapon>();
    w->setActive(true);
    EXPECT_EQ(r->source.get(), cam) << "the main camera's source when the template leaves it empty";
    gm->Volume = 0.25f;
    // The volume is checked after a step, in which the weapon passes the game's value on to the
    // source.
    steps(1);
    EXPECT_FLOAT_EQ(cam->volume, 0.25f);
}

}  // namespace
}  // namespace rc::test
