// The timed, pooled spawners of meteors and blocks, and the crumbling block.
#include "survival/Createrrain.h"
#include "survival/MeteoreApparition.h"
#include "survival/chutebloc.h"
#include "survival/survival_fixture.h"

namespace rc::test {
namespace {

class SpawnerTest : public SurvivalTest {
  protected:
    // A template switched off, as the content stores it.
    GameObject* pooled(const std::string& name) {
        GameObject* t = templateNamed(name);
        // Switched off after being marked as a template, so the pool can be checked to hold no
        // active copies until a drop.
        t->setActive(false);
        return t;
    }
    MeteoreApparition* meteors(int pool, float fireTime, bool enable) {
        GameObject* o = inactive("Meteores");
        o->transform().setPosition({100, 3, 0});
        auto* m = o->add<MeteoreApparition>();
        m->bloc = pooled("Meteore");
        m->pooledAmount = pool;
        m->fireTime = fireTime;
        m->MinPosition = -5;
        m->MaxPosition = 5;
        m->Enable = enable;
        // The pool is filled during this switch-on: the tests read its size without a step, so the
        // template and the amount must be set above.
        o->setActive(true);
        return m;
    }
    static int activeCount(const std::vector<Handle<GameObject>>& pool) {
        int n = 0;
        // An empty handle adds 0, and an object under a switched-off parent does not count either.
        for (auto& h : pool) n += h && h->activeInHierarchy();
        return n;
    }
    // Physics steps in one second.
    int second() const { return static_cast<int>(std::lround(1 / dt())); }
};

TEST_F(SpawnerTest, MeteorsDropOnTimeAroundTheSpawnerAndNeverMoreThanThePool) {
    MeteoreApparition* m = meteors(2, 1, true);
    ASSERT_EQ(m->pool().size(), 2u);
    EXPECT_EQ(activeCount(m->pool()), 0) << "the pool starts switched off";
    // One step short of the fireTime of 1 s nothing may have dropped; the two steps that follow
    // cross that mark.
    steps(second() - 1);
    EXPECT_EQ(activeCount(m->pool()), 0);
    steps(2);
    ASSERT_EQ(activeCount(m->pool()), 1) << "first drop after fireTime";
    Vec3 p = m->pool()[0]->transform().position();
    // The drop is relative to the spawner at x = 100, so xpos between -5 and 5 lands between 95
    // and 105. The height is 40 whatever the spawner's own y of 3.
    EXPECT_FLOAT_EQ(p.x, 100 + m->xpos);
    EXPECT_GE(m->xpos, -5);
    EXPECT_LE(m->xpos, 5);
    EXPECT_FLOAT_EQ(p.y, 40);
    steps(second());
    EXPECT_EQ(activeCount(m->pool()), 2);
    // Three more drops fall due while both meteors are still active, so the count must stay at the
    // pool size of 2.
    steps(3 * second());
    EXPECT_EQ(activeCount(m->pool()), 2) << "an empty pool skips the drop";

    m->pool()[1]->setActive(false);  // a meteor that ended comes back on the next drop
    steps(second());
    EXPECT_EQ(activeCount(m->pool()), 2);
}

TEST_F(SpawnerTest, ADisabledMeteorSpawnerDrawsNothingAndDropsNothing) {
    MeteoreApparition* m = meteors(3, 1, false);
    // This is a copy of the generator's state. If the spawner drew even one number, the next
    // values of the copy and of the world's generator would no longer agree.
    Random before = world->random();
    steps(3 * second() + 1);
    EXPECT_EQ(activeCount(m->pool()), 0);
    EXPECT_EQ(before.next(), world->random().next()) << "no random number used";
    // Switching the flag on while the world runs is enough: a drop follows within one fireTime,
    // with no new activation.
    m->Enable = true;
    steps(second());
    EXPECT_EQ(activeCount(m->pool()), 1);
}

TEST_F(SpawnerTest, BlocksDropFirstAfterTheirStartDelayAtAWorldPositionInRange) {
    GameObject* o = inactive("Blocs");
    auto* c = o->add<Createrrain>();
    c->bloc = pooled("Bloc");
    c->pooledAmount = 3;
    c->TimeDepartBloc = 0.5f;
    c->fireTime = 2;
    c->MinPosition = -30;
    c->MaxPosition = 60;
    c->hauteurObjectmin = 12;
    c->hauteurObjectmax = 22;
    o->setActive(true);
    // Half a second plus one step, just past TimeDepartBloc.
    steps(second() / 2 + 1);
    ASSERT_EQ(activeCount(c->pool()), 1);
    Vec3 p = c->pool()[0]->transform().position();
    EXPECT_EQ(Vec2(p.x, p.y), c->blocPoolPosition);
    EXPECT_GE(p.x, -30);
    EXPECT_LE(p.x, 60);
    EXPECT_GE(p.y, 12);
    EXPECT_LE(p.y, 22);
    // This stops one step before 0.5 + 2 = 2.5 s, when the second block is due; the next two steps
    // pass it.
    steps(2 * second() - 2);
    EXPECT_EQ(activeCount(c->pool()), 1);
    steps(2);
    EXPECT_EQ(activeCount(c->pool()), 2) << "then every fireTime";
}

class ChuteblocTest : public SurvivalTest {
  protected:
    chutebloc* block() {
        GameObject* o = inactive("Bloc");
        // The height is the width divided by 2.96, the same ratio the shrinking block is checked
        // against.
        o->transform().setLocalScale({chutebloc::kStartSize, chutebloc::kStartSize / 2.96f, 1});
        auto* c = o->add<chutebloc>();
        o->setActive(true);
        return c;
    }
};

TEST_F(ChuteblocTest, TheFirstTouchShrinksTheBlockAwayAndLaterTouchesChangeNothing) {
    chutebloc* b = block();
    GameObject* floor = world->createObject("Sol");
    steps(5);
    EXPECT_EQ(b->time, 0) << "untouched";
    b->onCollisionEnter(contact(*floor, {{0, 0}}));
    EXPECT_FLOAT_EQ(b->time, chutebloc::kStartSize);
    steps(100);
    float t = b->time;
    Vec3 s = b->transform().localScale();
    // The scale lags the countdown by 0.02, one step's shrink, as if the size is set before time
    // is lowered.
    EXPECT_NEAR(s.x, t + 0.02f, 1e-4f);
    EXPECT_NEAR(s.y, (t + 0.02f) / 2.96f, 1e-4f);
    b->onCollisionEnter(contact(*floor, {{0, 0}}));
    EXPECT_FLOAT_EQ(b->time, t) << "a second touch does not restart it";
    // 100 + 249 = 349 steps after the touch the block is still there; three more make 352, just
    // past the 351 or so it needs. A restart at the second touch would have kept it alive much
    // longer.
    steps(249);
    EXPECT_TRUE(b->gameObject().activeSelf());
    steps(3);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "gone about 351 steps after the touch";
}

TEST_F(ChuteblocTest, ADroppedAgainBlockComesBackWholeAndUntouched) {
    chutebloc* b = block();
    const Vec3 whole = b->transform().localScale();
    b->onCollisionEnter(contact(*world->createObject("Sol"), {{0, 0}}));
    // More than the roughly 351 steps a touched block lasts, so it has switched itself off by now.
    steps(400);
    ASSERT_FALSE(b->gameObject().activeSelf());
    b->gameObject().setActive(true);
    EXPECT_EQ(b->time, 0);
    EXPECT_EQ(b->transform().localScale(), whole);
    steps(50);
    EXPECT_TRUE(b->gameObject().activeSelf()) << "it waits for its next touch";
}

}  // namespace
}  // namespace rc::test
