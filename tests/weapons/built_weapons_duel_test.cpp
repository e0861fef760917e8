// Every weapon that exists, as the game ships it: two computer fighters hold it, each side's power
// fires, and nothing is logged above info.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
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

// The counter that jumps up when a power fires: the dash counter on the charge-gauge weapons.
std::string powerCounter(const std::string& behaviour) {
    static const std::set<std::string> gauge{"Sword", "Hammer"};
    return gauge.count(behaviour) ? "RecupHit" : "Cooldown";
}

// How many objects of one side carry the behaviour: the lightsaber's hand saber and its second one,
// a boot on each foot. The first in scene order fires as the others do.
int perSide(const std::string& behaviour) { return behaviour == "lightsab" || behaviour == "Boot" ? 2 : 1; }

class BuiltWeaponDuel : public ::testing::TestWithParam<int> {};

TEST_P(BuiltWeaponDuel, BothSidesHoldItAndFireItsPower) {
    const weapon_index::Row& row = weapon_index::rows()[GetParam() - 1];
    const std::string cls = row.behaviour;
    const std::string field = ":" + cls + "." + powerCounter(cls);
    const int n = perSide(cls);
    const std::string left = "#" + cls + "[0]" + field;
    const std::string right = "#" + cls + "[" + std::to_string(n) + "]" + field;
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
        ASSERT_EQ(v["count:" + cls], 2 * n) << row.label << ": as many on each side";
        for (int side = 0; side < 2; ++side) {
            const json& now = v[side ? right : left];
            ASSERT_TRUE(now.is_number()) << row.label << " side " << side;
            if (last[side].is_number() && now.get<int>() > last[side].get<int>() + 1) ++fired[side];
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
