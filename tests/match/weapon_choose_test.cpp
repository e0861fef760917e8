// Weapon assignment: the index table, random draws, the same-random rule, accessories and clean-up.
#include <map>
#include <set>

#include "combat/combat_fixture.h"
#include "game_state/Effacable.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "match/PoolSlot.h"
#include "match/built_weapons.h"
#include "match/weaponChoose.h"
#include "match/weapon_index.h"
#include "platform/core/fields.h"

namespace rc::test {
namespace {

namespace wi = weapon_index;

// The name of the reflected field a member pointer designates.
std::string fieldName(weaponChoose& w, Handle<GameObject> weaponChoose::*m) {
    // The address identifies the field: collectFields hands out pointers into w itself, so the
    // entry whose pointer equals the address of w.*m is the one sought. A handle missing from the
    // reflected fields gives "?", which ends in neither "1" nor "2" and so fails the side checks
    // below.
    for (const FieldRef& f : collectFields(w))
        if (f.ptr == static_cast<HandleBase*>(&(w.*m))) return f.name;
    return "?";
}

// Tests set the two choices on the game manager, let build() wake a weaponChoose, then read
// Choose1 and Choose2 and look at which objects are left. A test that replaces the world has to
// set gm to null first, because build() reuses a non-null gm and the old one belongs to the old
// world.
class WeaponChooseTest : public CombatTest {
  protected:
    // Every weapon object and pool in place, dormant and clearable, named as its field. Fields listed in
    // `absent` stay empty, as weapons not built yet do.
    weaponChoose* build(int left, int right, bool sameRandom = false, std::set<std::string> absent = {}) {
        if (!gm) gm = addGameManager();
        gm->weaponB = left;
        gm->weaponR = right;
        gm->RandomSameWeapon = sameRandom;
        // The holder starts dormant so that the component does not act before its fields are
        // filled; the setActive call further down starts the assignment.
        GameObject* o = inactive("WeaponChoose");
        auto* w = o->add<weaponChoose>();
        for (const FieldRef& f : collectFields(*w)) {
            if (f.kind == FieldKind::Ref && f.ref && std::string(f.ref->typeName) == "GameObject" &&
                !absent.count(f.name)) {
                GameObject* weapon = inactive(f.name);
                // The weapon and its child both carry Effacable, so clean-up has to spare the
                // parts of a chosen weapon as well as the weapon itself.
                weapon->add<Effacable>();
                world->createObject(std::string(f.name) + " blade", weapon)->add<Effacable>();
                // f.ptr is untyped, so it goes back through HandleBase, the type fieldName also
                // compares with, before the step down to the concrete handle.
                static_cast<Handle<GameObject>*>(static_cast<HandleBase*>(f.ptr))->reset(weapon);
            }
            if (f.kind == FieldKind::List) {
                // The cast is unchecked: a List field of weaponChoose has to be a vector of
                // GameObject handles for this to hold. The three objects are named by field and
                // position, such as FlecheBLeu0 to FlecheBLeu2.
                auto& pool = *static_cast<std::vector<Handle<GameObject>>*>(f.ptr);
                for (int i = 0; i < 3; ++i)
                    pool.push_back(world->createObject(std::string(f.name) + std::to_string(i)));
            }
        }
        o->setActive(true);
        // Pending destroys are carried out here, so callers can check the survivors as soon as
        // build() returns.
        world->flushDestroys();
        return w;
    }
    // Takes a path, so a part can be asked for through its weapon, as in "Sword1/Sword1 blade".
    bool alive(const std::string& name) { return world->findPath(name) != nullptr; }
    bool active(const std::string& name) { return world->find(name) != nullptr; }
    GameManager* gm = nullptr;
};

// Walks both sides of the table, turns the member pointers into names and counts them. The suffix
// of the name gives the side, so a field placed in the wrong column shows up with its row.
TEST_F(WeaponChooseTest, TheTableUsesEveryWeaponFieldOnceOnItsOwnSide) {
    GameObject* o = inactive("WeaponChoose");
    auto* w = o->add<weaponChoose>();
    std::map<std::string, int> uses;
    for (const wi::Row& row : wi::rows()) {
        ASSERT_FALSE(row.left.empty());
        for (auto m : row.left) {
            std::string n = fieldName(*w, m);
            ++uses[n];
            EXPECT_TRUE(n.ends_with("1")) << n << " is a left-side object, in row " << row.index;
        }
        for (auto m : row.right) {
            std::string n = fieldName(*w, m);
            ++uses[n];
            EXPECT_TRUE(n.ends_with("2")) << n << " is a right-side object, in row " << row.index;
        }
    }
    // The two checks work together: 82 distinct names, each counted once, means 82 uses without
    // repeats. Fields that could not be named would all fall under "?" and lower the number of
    // distinct names.
    EXPECT_EQ(uses.size(), 82u);
    for (auto& [name, n] : uses) EXPECT_EQ(n, 1) << name;
    // Row numbers start at 1 while positions start at 0, so weapon 1 is at rows()[0] and weapon 30
    // at rows()[29].
    for (int k = 0; k < wi::kCount; ++k) EXPECT_EQ(wi::rows()[k].index, k + 1);
}

TEST_F(WeaponChooseTest, AFixedChoiceActivatesItsObjectsAndClearsTheOthers) {
    struct Case {
        int left, right;
        std::vector<std::string> leftObjects, rightObjects;
    };
    // Choices here are the numbers starting at 1. A weapon may own one object or two, and both
    // have to survive.
    const std::vector<Case> cases{
        {1, 2, {"Sword1"}, {"Marteau22", "Marteau2"}},
        {9, 8, {"Punch1", "Punch11"}, {"Boot2", "Boot22"}},
        {25, 23, {"Lightsaber1", "Lightsaber11"}, {"Gauntlet2"}},
        {30, 11, {"Pinceau11", "Pinceau1"}, {"Chaussure2", "Chaussure22"}},
    };
    for (const Case& c : cases) {
        // Each case needs its own world, since the previous one has already lost the weapons that
        // were not chosen.
        world = std::make_unique<World>(3);
        world->log().setEcho(false);
        gm = nullptr;
        weaponChoose* w = build(c.left, c.right);
        // 31 is what the fields hold when a side is fixed. It lies outside the range of a draw, 0
        // to 29, so it cannot be mistaken for one.
        EXPECT_EQ(w->Choose1, 31);
        EXPECT_EQ(w->Choose2, 31);
        std::set<std::string> expected(c.leftObjects.begin(), c.leftObjects.end());
        expected.insert(c.rightObjects.begin(), c.rightObjects.end());
        int weaponsLeft = 0;
        for (Effacable* e : world->findAll<Effacable>()) {
            // Blades are skipped here because they have a parent; they are checked by path below,
            // through the weapon that owns them.
            if (e->gameObject().parent()) continue;
            ++weaponsLeft;
            EXPECT_TRUE(expected.count(e->gameObject().name)) << e->gameObject().name << " should be gone";
            EXPECT_TRUE(e->gameObject().activeSelf());
            EXPECT_TRUE(alive(e->gameObject().name + "/" + e->gameObject().name + " blade"))
                << "parts under a chosen weapon stay";
        }
        // The loop alone would pass if a chosen weapon had vanished. Comparing the count closes
        // that gap: for weapons 1 and 2 it must be three, Sword1 and the two Marteau objects.
        EXPECT_EQ(weaponsLeft, static_cast<int>(expected.size())) << "weapons " << c.left << ", " << c.right;
    }
}

TEST_F(WeaponChooseTest, ActivationFollowsTheTableOrder) {
    // Activation order shows in the enable hooks of a recorder on each weapon object.
    std::vector<std::string> order;
    // build() is not used here, because the weapons need recorders. Four objects are enough, and
    // the remaining handles stay empty.
    gm = addGameManager();
    gm->weaponB = 2;
    gm->weaponR = 27;
    GameObject* o = inactive("WeaponChoose");
    auto* w = o->add<weaponChoose>();
    for (const char* n : {"Marteau1", "Marteau11", "Pioche2", "Pioche22"}) {
        GameObject* weapon = inactive(n);
        auto* r = weapon->add<Recorder>();
        r->label = n;
        for (const FieldRef& f : collectFields(*w))
            if (std::string(f.name) == n)
                static_cast<Handle<GameObject>*>(static_cast<HandleBase*>(f.ptr))->reset(weapon);
    }
    // Hook lines from the set-up are dropped, so what follows comes from the activation alone.
    hookLog().clear();
    o->setActive(true);
    for (const std::string& line : hookLog())
        if (line.ends_with(":enable")) order.push_back(line.substr(0, line.find(':')));
    // The left side comes before the right, and within a weapon the order is that of its row, not
    // of the names or of creation: Marteau1 was created first but is enabled second.
    EXPECT_EQ(order, (std::vector<std::string>{"Marteau11", "Marteau1", "Pioche22", "Pioche2"}));
}

TEST_F(WeaponChooseTest, PoolsStayOnlyForTheSideThatUsesThem) {
    build(7, 15);  // bow on the left, bomb on the right
    // Each pool is checked down to its last object, so a clean-up that stopped after the first
    // would fail.
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        EXPECT_TRUE(alive("FlecheBLeu" + n));
        EXPECT_FALSE(alive("FlecheRouge" + n));
        EXPECT_TRUE(alive("BombRouge" + n));
        EXPECT_FALSE(alive("BombBleu" + n));
        for (const char* gone : {"PiocheBleu", "PiocheRouge", "PortalBleu", "PortalRouge", "LightSaberBleu",
                                 "LightSaberRouge", "EncreBleu", "EncreRouge"})
            EXPECT_FALSE(alive(gone + n)) << gone << n;
    }
}

TEST_F(WeaponChooseTest, PooledShotsJoinTheirSidesPoolByName) {
    gm = addGameManager();
    // A shot names a pool for either side, and PlayerOneOrTwo picks which applies: false takes
    // left, true takes right.
    auto shot = [&](const std::string& name, bool right, const char* leftPool, const char* rightPool) {
        GameObject* o = inactive(name);
        auto* slot = o->add<PoolSlot>();
        slot->left = leftPool;
        slot->right = rightPool;
        slot->PlayerOneOrTwo = right;
        return o;
    };
    GameObject* blue = shot("Fleche bleue", false, "FlecheBLeu", "FlecheRouge");
    shot("Fleche rouge", true, "FlecheBLeu", "FlecheRouge");
    // No field is called Carquois, so this shot has no pool to join and must leave one warning in
    // the log.
    shot("Egaree", false, "Carquois", "Carquois");
    weaponChoose* w = build(7, 1);  // the bow on the left only
    ASSERT_EQ(w->FlecheBLeu.size(), 4u) << "the scene's three, then the template's";
    EXPECT_EQ(w->FlecheBLeu.back().get(), blue);
    EXPECT_TRUE(alive("Fleche bleue"));
    EXPECT_FALSE(alive("Fleche rouge")) << "the right side has no bow: its arrows are cleared";
    int warned = 0;
    // The comparison adds 1 for a matching line and 0 otherwise, which makes warned a count of the
    // matches.
    for (auto& l : world->log().take())
        warned += l.text.find("names no pool field 'Carquois'") != std::string::npos;
    EXPECT_EQ(warned, 1);
}

TEST_F(WeaponChooseTest, RandomSidesDrawABuiltWeaponNeverRandom) {
    std::set<int> seen;
    // The world's seed drives the draw, so many seeds are tried to let each built weapon turn up
    // at least once.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        world = std::make_unique<World>(seed);
        world->log().setEcho(false);
        gm = nullptr;
        weaponChoose* w = build(0, 5);
        ASSERT_GE(w->Choose1, 0);
        ASSERT_LE(w->Choose1, 29);
        EXPECT_EQ(w->Choose2, 31) << "a fixed side draws nothing";
        // A draw starts at 0 and the weapon numbers in kBuilt start at 1, hence the added one: a
        // draw of 0 is stored as 1, the sword.
        seen.insert(w->Choose1 + 1);
        EXPECT_TRUE(active("Baguette2")) << "the right side keeps its fixed weapon";
        if (w->Choose1 == 0) {
            EXPECT_TRUE(active("Sword1")) << "a draw of 0 is the sword";
        }
    }
    EXPECT_EQ(seen, std::set<int>(wi::kBuilt.begin(), wi::kBuilt.end()))
        << "every built weapon comes up, and only those: nobody is handed empty hands";
}

// Runs the same hundred seeds through three set-ups: both sides random with the option, both
// random without it, and the left side fixed with the option on.
TEST_F(WeaponChooseTest, SameRandomWeaponOnlyWhenBothSidesAreRandom) {
    int differentWhenBothRandom = 0, sameWhenOnlyRightRandom = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        world = std::make_unique<World>(seed);
        world->log().setEcho(false);
        gm = nullptr;
        weaponChoose* w = build(0, 0, true);
        EXPECT_EQ(w->Choose2, w->Choose1);
        // Choose2 is already a position in the table, so it is used without subtracting one.
        EXPECT_TRUE(active(fieldName(*w, wi::rows()[w->Choose2].right[0])));

        world = std::make_unique<World>(seed);
        world->log().setEcho(false);
        gm = nullptr;
        w = build(0, 0, false);
        differentWhenBothRandom += w->Choose1 != w->Choose2;

        world = std::make_unique<World>(seed);
        world->log().setEcho(false);
        gm = nullptr;
        w = build(4, 0, true);
        EXPECT_EQ(w->Choose1, 31);
        // Weapon 4 sits at position 3, so a right-hand draw of 3 is the same weapon as the fixed
        // left one.
        sameWhenOnlyRightRandom += w->Choose2 == 3;  // the gun, which the left side chose
        EXPECT_TRUE(active("Shoot1"));
    }
    // Independent draws among the built weapons differ most of the time.
    EXPECT_GT(differentWhenBothRandom, 30) << "without the option the two draws are independent";
    // A few matches happen by chance, so the test sets a bound instead of asking for none. Copying
    // the left weapon would give 100 matches.
    EXPECT_LT(sameWhenOnlyRightRandom, 40)
        << "the option needs both sides random: the right side draws freely";
}

TEST_F(WeaponChooseTest, WeaponsNotInTheSceneAreSkipped) {
    // The objects for these two choices are left out, so their handles are empty when the
    // assignment reaches them. It has to pass over them and still clear the rest.
    build(12, 21, false, {"Knife1", "Sniper2"});
    EXPECT_TRUE(world->findAll<Effacable>(false).empty())
        << "nothing to activate, everything dormant cleared";
}

TEST_F(WeaponChooseTest, AccessoriesOfTheChosenNumberAreWorn) {
    gm = addGameManager();
    gm->AccesorieB = 3;
    gm->AccesorieR = 0;
    // Two objects share number 3, to show that the choice applies to every match and not just the
    // first, while 5 is chosen by neither side.
    for (int side = 0; side < 2; ++side)
        for (int num : {0, 3, 3, 5}) {
            GameObject* o = inactive((side ? "Rouge" : "Bleu") + std::to_string(num));
            if (side)
                o->add<SkinRouge>()->num = num;
            else
                o->add<SkinBleu>()->num = num;
        }
    build(1, 1);
    // The argument is a null pointer that is never read; its type alone selects the component to
    // search for. A multiset keeps both 3s, where a set would merge them.
    auto activeNums = [&](auto* kind) {
        std::multiset<int> out;
        for (auto* s : world->findAll<std::remove_pointer_t<decltype(kind)>>(false)) out.insert(s->num);
        return out;
    };
    EXPECT_EQ(activeNums(static_cast<SkinBleu*>(nullptr)), (std::multiset<int>{3, 3}));
    EXPECT_EQ(activeNums(static_cast<SkinRouge*>(nullptr)), (std::multiset<int>{0}))
        << "number 0 is an accessory like any other";
}

}  // namespace
}  // namespace rc::test
