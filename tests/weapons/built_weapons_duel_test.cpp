// Every weapon that exists, as the game ships it: two computer fighters hold it, each side's power
// fires, and nothing is logged above info.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "match/built_weapons.h"
#include "match/weapon_index.h"
#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

constexpr int kSteps = 1500;

// How a weapon shows that its power went off: most have a counter that jumps up when it fires (the
// dash counter on the charge-gauge weapons); a weapon with no cooldown is thrown and comes back, so
// its steps-out counter climbs and returns to zero at the catch. `perSide` behaviours of the class
// are held by each fighter; the first of each side is watched.
struct PowerSign {
    std::string counter = "Cooldown";
    bool comesBack = false;
    int perSide = 1;
};
PowerSign powerSign(const std::string& behaviour) {
    if (behaviour == "Sword" || behaviour == "Hammer") return {"RecupHit"};
    if (behaviour == "Boomerang") return {"timeToRetakeBoomerang", true, 2};
    if (behaviour == "grappin") return {"timeGrab"};
    // The lightsaber's hand saber comes first in scene order and owns the power; its second saber
    // carries the class too.
    if (behaviour == "lightsab") return {"Cooldown", false, 2};
    if (behaviour == "Boot") return {"Cooldown", false, 2};  // a boot on each foot
    return {};
}
bool fires(const PowerSign& sign, const json& before, const json& now) {
    if (!before.is_number()) return false;
    if (sign.comesBack) return before.get<int>() > 0 && now.get<int>() == 0;
    return now.get<int>() > before.get<int>() + 1;
}

class BuiltWeaponDuel : public ::testing::TestWithParam<int> {};

TEST_P(BuiltWeaponDuel, BothSidesHoldItAndFireItsPower) {
    const weapon_index::Row& row = weapon_index::rows()[GetParam() - 1];
    const std::string cls = row.behaviour;
    const PowerSign sign = powerSign(cls);
    const std::string field = ":" + cls + "." + sign.counter;
    const std::string left = "#" + cls + "[0]" + field;
    const std::string right = "#" + cls + "[" + std::to_string(sign.perSide) + "]" + field;
    std::string script;
    for (int at = 0; at < kSteps; ++at)
        script += json{{"at", at}, {"dump", {left, right, "count:" + cls, "log"}}}.dump() + "\n";
    std::string k = std::to_string(GetParam());
    ProcessResult p = runProcess({RC_EXE, "--headless", "--content", sourcePath("content"), "--ai-vs-ai",
                                  "9,9", "--weapons", k + "," + k, "--steps", std::to_string(kSteps),
                                  "--script", writeTempFile("weapon_duel.jsonl", script)});
    ASSERT_EQ(p.exitCode, 0) << p.err;

    int fired[2] = {0, 0};
    json last[2];
    std::stringstream out(p.out);
    for (std::string line; std::getline(out, line);) {
        if (line.empty()) continue;
        const json v = json::parse(line)["values"];
        ASSERT_EQ(v["count:" + cls], 2 * sign.perSide) << row.label << ": each side holds its own";
        for (int side = 0; side < 2; ++side) {
            const json& now = v[side ? right : left];
            ASSERT_TRUE(now.is_number()) << row.label << " side " << side;
            if (fires(sign, last[side], now)) ++fired[side];
            last[side] = now;
        }
        for (const json& entry : v["log"]) EXPECT_EQ(entry[0], "info") << row.label << ": " << entry[1];
    }
    EXPECT_GE(fired[0], 1) << row.label << ": the left fighter's power";
    EXPECT_GE(fired[1], 1) << row.label << ": the right fighter's power";
}

INSTANTIATE_TEST_SUITE_P(Weapons, BuiltWeaponDuel, ::testing::ValuesIn(weapon_index::kBuilt),
                         [](const auto& info) {
                             return std::string(weapon_index::rows()[info.param - 1].behaviour);
                         });

}  // namespace
}  // namespace rc::test
