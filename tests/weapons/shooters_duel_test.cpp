// The shooting weapons in the fight scene as it ships: both computer fighters hold the weapon, its
// shots wait under the fighter's root rather than the swinging weapon, and each side's power fires.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

// Runs the real program headless, once per weapon, with both computer fighters holding that
// weapon. A generated script asks for both cooldown fields at each step, and the program answers
// with one JSON record per line. The test reads firings out of those records: a cooldown that
// jumps to its full value means the power has just fired.
struct Case {
    int index;
    const char* object;  // the weapon object under each fighter
    const char* cls;
    const char* cooldown;  // the power's cooldown field
    int setOnFiring;
    int shots;  // pooled `arrow` projectiles per side
};

TEST(ShootersDuel, BothFightersHoldTheWeaponAndBothPowersFire) {
    // The longest cooldown here is 220, so 700 steps leave time for the two firings asked of each
    // side.
    constexpr int kSteps = 700;
    for (Case c :
         {Case{4, "Gun", "Gun", "Cooldown", 190, 9}, Case{21, "Sniper", "Sniper", "Cooldown", 220, 6},
          Case{7, "Arc", "Arc", "CooldownUlt", 200, 6}, Case{26, "Bazouka", "Bazouka", "Cooldown", 220, 5},
          Case{15, "Bomb", "bomb", "Cooldown", 90, 0}}) {
        const std::string sides[] = {"Perso", "Perso 2"};
        std::string script;
        // The full cooldown value may last a single step, so a sparser dump could miss a firing.
        for (int at = 0; at < kSteps; ++at) {
            json paths = json::array();
            for (const std::string& s : sides)
                paths.push_back(s + "/" + c.object + ":" + c.cls + "." + c.cooldown);
            // Asked for once, after the fight has had 80 steps to set up. The reader recognises
            // this record by its "count:arrow" key.
            if (at == 80)
                for (const char* p : {"count:arrow", "log", "Perso/Pool.active", "Perso 2/Pool.active"})
                    paths.push_back(p);
            script += json{{"at", at}, {"dump", paths}}.dump() + "\n";
        }
        std::string k = std::to_string(c.index);
        ProcessResult p = runProcess({RC_EXE, "--headless", "--content", sourcePath("content"), "--ai-vs-ai",
                                      "9,9", "--weapons", k + "," + k, "--steps", std::to_string(kSteps),
                                      "--script", writeTempFile("shooters.jsonl", script)});
        ASSERT_EQ(p.exitCode, 0) << c.cls << ": " << p.err;
        int fired[2] = {0, 0};
        // Starts as null, which equals no cooldown, so a first record already at the full value
        // counts as a firing.
        json last[2];
        std::stringstream ss(p.out);
        for (std::string l; std::getline(ss, l);) {
            json v = json::parse(l)["values"];
            if (v.contains("count:arrow")) {
                // Both sides count: 18 for the Gun with 9 each, and 0 for the bomb, which has no
                // such shots.
                EXPECT_EQ(v["count:arrow"], 2 * c.shots) << c.cls << ": the other weapons' shots are cleared";
                EXPECT_EQ(v["Perso/Pool.active"], true) << c.cls << ": shots wait under the fighter's root";
                EXPECT_EQ(v["Perso 2/Pool.active"], true) << c.cls;
                for (const json& line : v["log"]) EXPECT_NE(line[0], "error") << c.cls << ": " << line[1];
            }
            for (int s = 0; s < 2; ++s) {
                // A missing key reads as null here instead of throwing, and the assertion below
                // reports it as a weapon not held.
                const json& now = v[sides[s] + "/" + c.object + ":" + c.cls + "." + c.cooldown];
                ASSERT_FALSE(now.is_null()) << c.cls << " is not held by " << sides[s];
                // Counts the change to the full value, not the value itself: 0, 190, 190, 189 is
                // one firing.
                fired[s] += now == c.setOnFiring && last[s] != c.setOnFiring;
                last[s] = now;
            }
        }
        EXPECT_GE(fired[0], 2) << c.cls << ": the left side's power";
        EXPECT_GE(fired[1], 2) << c.cls << ": the right side's power";
    }
}

}  // namespace
}  // namespace rc::test
