/*
 * Tests accessory unlocking and the catalogue that shows the result. Unlocks live in the manager's
 * SkinNumber, a bit mask in which bit n stands for unlock number n; a successful random draw adds
 * a bit, stores the mask under the "skin" preference and shows a notice. The first fixture
 * exercises the draws and that notice. The second builds left and right entries with a
 * SkinManager, then steps the world so that the mask turns into Accessible flags and padlocks.
 */
#include <gmock/gmock.h>

#include <bitset>

#include "game_state/SkinManager.h"
#include "game_state/menu_fixture.h"
#include "platform/prefs/preferences.h"

namespace rc::test {
namespace {

class SkinsTest : public MenuTest {
  protected:
    // The base SetUp has to come first, as the helpers below add objects to its world. The notice
    // starts hidden so that seeing it enabled proves a draw succeeded, and the source stays quiet
    // on waking so that it adds no sound of its own.
    void SetUp() override {
        MenuTest::SetUp();
        camera();
        notice = sprite("SkinSuccess");
        notice->get<SpriteRenderer>()->setEnabled(false);
        GameObject* fx = make("SoundEffect");
        fx->add<AudioSource>()->playOnAwake = false;
    }
    GameObject* notice = nullptr;
};

TEST_F(SkinsTest, AboutOneDrawInFiveUnlocksANewNumberAndStoresIt) {
    GameManager& gm = record();
    int unlocked = 0, attempts = 0;
    std::vector<int> bits;
    // The cap ends the test if draws stop succeeding. At one success in five and 25 equally likely
    // numbers, collecting them all takes about 480 attempts on average, far below 5000.
    while (unlocked < 25 && attempts < 5000) {
        int before = gm.SkinNumber;
        gm.AddSkinRandom();
        ++attempts;
        if (gm.SkinNumber != before) {
            ++unlocked;
            // The difference between the masks is the value of the new bit: going from 1 to 9 adds
            // 8, which is bit 3.
            int added = gm.SkinNumber - before;
            ASSERT_EQ(std::bitset<32>(added).count(), 1u) << "one new bit";
            ASSERT_EQ(added & 1, 0) << "number 0 is never drawn";
            ASSERT_LT(added, 1 << 26) << "drawn from 1..25";
            EXPECT_EQ(world->prefs().getInt("skin", 0), gm.SkinNumber);
            EXPECT_TRUE(notice->get<SpriteRenderer>()->enabled());
            EXPECT_FLOAT_EQ(lastSoundGain(), 1.0f);
        }
    }
    // Bits 1 to 25 come from the draws and bit 0 from the starting mask of 1, so bits 0 to 25 are
    // all set.
    EXPECT_EQ(gm.SkinNumber, (1 << 26) - 1) << "every number 1..25 was drawn";

    // With everything owned, every successful draw is only logged.
    logTexts();
    for (int i = 0; i < 1000; ++i) gm.AddSkinRandom();
    auto lines = logTexts();
    long owned = std::count(lines.begin(), lines.end(), std::string("SKIN déja possédé"));
    // A chance of one in five gives about 200 hits in 1000 draws with a standard deviation near
    // 13, so these limits lie roughly four deviations out and chance alone should rarely cross
    // them.
    EXPECT_GT(owned, 150);
    EXPECT_LT(owned, 250);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("New SKIN")), 0);
}

TEST_F(SkinsTest, TheVeteranGrantReachesTheStoreWithTheNextUnlock) {
    // Has to be written before the manager is created, because the mask already contains the grant
    // right after record().
    world->prefs().setFloat("HighScore", 8);
    GameManager& gm = record();
    // 8380417 is 2^23 - 2^13 + 1, that is bits 13 to 22 plus bit 0, eleven bits in all. The loop
    // below runs until the store holds something other than 1, showing that the grant alone is not
    // saved.
    ASSERT_EQ(gm.SkinNumber, 8380417);
    while (world->prefs().getInt("skin", 1) == 1) gm.AddSkinRandom();
    int stored = world->prefs().getInt("skin", 1);
    EXPECT_EQ(stored & 8380417, 8380417);
    // The eleven granted bits plus the one just drawn.
    EXPECT_EQ(std::bitset<32>(stored).count(), 12u);
}

TEST_F(SkinsTest, SurvivalNoticeMovesAndHidesTwoSecondsLaterInTheFightOnly) {
    world->setActiveSceneName("duel");
    notice->transform().setPosition({3, 4, 7});
    GameManager& gm = record();
    gm.Survival = true;
    while (gm.SkinNumber == 1) gm.AddSkinRandom();
    EXPECT_EQ(gm.SkinWinAffiche.get(), notice);
    // Only x and y are replaced; the depth of 7 set above is kept.
    EXPECT_EQ(notice->transform().localPosition(), Vec3(-150.24f, -116.44f, 7));
    // At 50 steps a second two seconds are 100 steps, so 99 and then 101 steps bracket the moment
    // of hiding.
    steps(99);
    EXPECT_TRUE(notice->get<SpriteRenderer>()->enabled());
    steps(2);
    EXPECT_FALSE(notice->get<SpriteRenderer>()->enabled());

    // A second unlock starts a new countdown, and the scene changes before it runs out. The 110
    // steps then carry it past two seconds.
    int mask = gm.SkinNumber;
    while (gm.SkinNumber == mask) gm.AddSkinRandom();
    world->setActiveSceneName("Menu");
    steps(110);
    EXPECT_TRUE(notice->get<SpriteRenderer>()->enabled()) << "left alone once the scene is another";
}

TEST_F(SkinsTest, OutsideSurvivalTheNoticeStays) {
    world->setActiveSceneName("duel");
    GameManager& gm = record();
    while (gm.SkinNumber == 1) gm.AddSkinRandom();
    // Well beyond the 100 steps after which a survival notice would be hidden.
    steps(150);
    EXPECT_TRUE(notice->get<SpriteRenderer>()->enabled());
}

// ---------------------------------------------------------------- the catalogue

class SkinCatalogueTest : public MenuTest {
  protected:
    SkinBleu* left(int num, int unlock) {
        GameObject* o = sprite("left " + std::to_string(num));
        auto* s = o->add<SkinBleu>();
        s->num = num;
        s->UnlockNum = unlock;
        return s;
    }
    SkinRouge* right(int num, int unlock) {
        GameObject* o = sprite("right " + std::to_string(num));
        auto* s = o->add<SkinRouge>();
        s->num = num;
        s->UnlockNum = unlock;
        return s;
    }
    // Builds the manager with both padlocks wired in. The tests create their entries before
    // calling this, so the manager finds them when it starts.
    SkinManager& catalogue() {
        padlockB = sprite("VerrouBleu", nullptr, false);
        padlockR = sprite("VerrouRouge", nullptr, false);
        GameObject* o = make("SkinManager");
        auto* m = o->add<SkinManager>();
        m->VerrouBleu = padlockB;
        m->VerrouRouge = padlockR;
        return *m;
    }
    GameObject *padlockB = nullptr, *padlockR = nullptr;
};

struct MaskCase {
    int mask;
    int unlock;
    bool available;
};

TEST_F(SkinCatalogueTest, AnEntryIsAvailableExactlyWhenItsBitIsInTheMask) {
    // Mask 5 is binary 101, so bits 0 and 2 are available and bit 1 is not. In two's complement -7
    // does have bit 0 set, yet it must unlock nothing, so a plain bit test would fail that case.
    // The last two cases cover the highest positive bit and a bit number beyond it.
    for (const MaskCase& c :
         {MaskCase{5, 2, true}, MaskCase{5, 1, false}, MaskCase{5, 0, true}, MaskCase{1, 0, true},
          MaskCase{8380417, 13, true}, MaskCase{8380417, 22, true}, MaskCase{8380417, 23, false},
          MaskCase{8380417, 12, false}, MaskCase{0, 0, false}, MaskCase{-7, 0, false},
          MaskCase{2147483647, 30, true}, MaskCase{6, 31, false}}) {
        // Each case gets a fresh world. gtest also calls SetUp before the body and TearDown after
        // it, so both must tolerate being run twice in a row.
        SetUp();
        record([&](GameManager&) {});
        GameManager::instance->SkinNumber = c.mask;
        SkinBleu* b = left(3, c.unlock);
        SkinRouge* r = right(3, c.unlock);
        catalogue();
        steps(6);  // 0.1 s
        EXPECT_EQ(b->Accessible, c.available) << c.mask << " bit " << c.unlock;
        EXPECT_EQ(r->Accessible, c.available) << c.mask << " bit " << c.unlock;
        TearDown();
    }
}

TEST_F(SkinCatalogueTest, FlagsAreOnlyEverRaisedAndMissingRightEntriesAreSkipped) {
    GameManager& gm = record();
    gm.SkinNumber = 1;
    // Bit 5 is not in mask 1, so this entry would be locked by the mask; the preset flag must
    // survive because the manager never lowers one.
    SkinBleu* unlocked = left(0, 5);
    unlocked->Accessible = true;  // editor value
    SkinBleu* extra = left(1, 0);
    right(0, 5);
    SkinManager& m = catalogue();
    steps(6);
    EXPECT_TRUE(unlocked->Accessible);
    EXPECT_TRUE(extra->Accessible);
    EXPECT_EQ(m.skinB.size(), 2u);
    // The left side has entries 0 and 1 but the right only 0; the missing partner must not stop
    // left entry 1 from being raised.
    EXPECT_EQ(m.skinR.size(), 1u);
    EXPECT_EQ(m.limitNumber, 1);
}

TEST_F(SkinCatalogueTest, PadlocksFollowTheAccessoryOnDisplayAndRequestRefreshes) {
    GameManager& gm = record();
    gm.CharCustomize = true;
    SkinBleu* open = left(0, 0);
    SkinBleu* locked = left(1, 7);
    SkinRouge* redOpen = right(0, 0);
    // The accessory on display is the one whose renderer is enabled, so the locked entry starts
    // out hidden.
    locked->gameObject().get<SpriteRenderer>()->setEnabled(false);
    SkinManager& m = catalogue();
    (void)m;
    steps(11);  // 0.2 s
    EXPECT_FALSE(padlockB->activeSelf());
    EXPECT_FALSE(padlockR->activeSelf());

    open->gameObject().get<SpriteRenderer>()->setEnabled(false);
    locked->gameObject().get<SpriteRenderer>()->setEnabled(true);
    // Lowering the flag by hand puts a locked accessory on display on the right without needing a
    // second entry there.
    redOpen->Accessible = false;
    // Cleared so that finding it true at the end proves the refresh was requested during the steps
    // that follow.
    gm.ResetMenuScreen = false;
    gm.CharCustomize = true;
    steps(10);
    EXPECT_TRUE(padlockB->activeSelf()) << "a locked accessory on display";
    EXPECT_TRUE(padlockR->activeSelf());
    EXPECT_TRUE(gm.ResetMenuScreen);
}

}  // namespace
}  // namespace rc::test
