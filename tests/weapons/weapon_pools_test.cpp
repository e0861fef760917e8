// The shipped weapons whose power objects sit in weaponChoose's pools: with the weapon in both hands,
// each side's pool holds that side's own objects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

// One case of the suite: the weapon given to both sides, and the weaponChoose members expected to
// hold the first and the second fighter's power objects.
struct PooledWeapon {
    int index;
    const char *left, *right;  // the pools
};

class WeaponPools : public ::testing::TestWithParam<PooledWeapon> {};

TEST_P(WeaponPools, EachSidesPoolHoldsItsOwnObjects) {
    const PooledWeapon w = GetParam();
    // For weapon 7 this spells "#weaponChoose[0]:weaponChoose.FlecheBLeu"; the same string later
    // serves as the key under "values" in the output.
    const std::string left = std::string("#weaponChoose[0]:weaponChoose.") + w.left;
    const std::string right = std::string("#weaponChoose[0]:weaponChoose.") + w.right;
    // The script is a single JSON line, and its dump at 2 falls within the run's 3 steps.
    const std::string script = json{{"at", 2}, {"dump", {left, right}}}.dump() + "\n";
    const std::string k = std::to_string(w.index);
    ProcessResult p = runProcess({RC_EXE, "--headless", "--content", sourcePath("content"), "--ai-vs-ai",
                                  "9,9", "--weapons", k + "," + k, "--steps", "3", "--script",
                                  writeTempFile("weapon_pools.jsonl", script)});
    ASSERT_EQ(p.exitCode, 0) << p.err;
    // Only the first output line is parsed; without a newline, find gives npos and substr keeps
    // the whole text.
    const json v = json::parse(p.out.substr(0, p.out.find('\n')))["values"];
    // The slash matters: a bare "Perso" would also match paths under "Perso 2" and hide a mix-up
    // of the sides.
    for (auto [pool, fighter] : {std::pair{left, "Perso/"}, {right, "Perso 2/"}}) {
        ASSERT_TRUE(v[pool].is_array()) << pool;
        // Without this check an empty pool would pass, as the loop below would have nothing to
        // test.
        EXPECT_FALSE(v[pool].empty()) << pool << " is empty";
        for (const json& o : v[pool])
            EXPECT_TRUE(o.is_string() && o.get<std::string>().starts_with(fighter)) << pool << ": " << o;
    }
}

// The last argument names each case by its weapon index, so a failure reads as ".../16" and not as
// a position in this list.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponPools,
                         ::testing::Values(PooledWeapon{7, "FlecheBLeu", "FlecheRouge"},
                                           PooledWeapon{15, "BombBleu", "BombRouge"},
                                           PooledWeapon{16, "PortalBleu", "PortalRouge"},
                                           PooledWeapon{25, "LightSaberBleu", "LightSaberRouge"},
                                           PooledWeapon{27, "PiocheBleu", "PiocheRouge"},
                                           PooledWeapon{30, "EncreBleu", "EncreRouge"}),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
}  // namespace rc::test
