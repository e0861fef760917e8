// The gloves as the game ships them come out with their cuffs on the hands: each glove's hinge pins
// its cuff (0.15 of its own length behind its centre, at the template's scale 1.2) to the hand's centre,
// so from the first step a glove's centre sits 0.18 m from its hand. Drawn on the hand's centre, the
// gloves opened all four hinges 0.18 m at every round start and snapped in.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

float apart(const json& a, const json& b) {
    return std::hypot(a[0].get<float>() - b[0].get<float>(), a[1].get<float>() - b[1].get<float>());
}

TEST(GauntletGrip, EachGloveComesOutWithItsCuffOnItsHand) {
    struct Pair {
        std::string glove, hand;
    };
    const Pair pairs[] = {{"Perso/Gauntlet", "Perso/bout"},
                          {"Perso/Gauntlet/Gant 2", "Perso/Main 2"},
                          {"Perso 2/Gauntlet", "Perso 2/bout2"},
                          {"Perso 2/Gauntlet/Gant 2", "Perso 2/Main 2"}};
    json paths = json::array();
    for (const Pair& p : pairs) paths.push_back(p.glove + ".position"), paths.push_back(p.hand + ".position");
    std::string script;
    for (int at : {0, 1, 5}) script += json{{"at", at}, {"dump", paths}}.dump() + "\n";
    ProcessResult p = runProcess({RC_EXE, "--headless", "--content", sourcePath("content"), "--ai-vs-ai",
                                  "9,9", "--weapons", "9,9", "--steps", "6", "--script",
                                  writeTempFile("gauntlet_grip.jsonl", script)});
    ASSERT_EQ(p.exitCode, 0) << p.err;

    int dumps = 0;
    std::stringstream out(p.out);
    for (std::string line; std::getline(out, line);) {
        if (line.empty() || line[0] != '{') continue;
        const json d = json::parse(line);
        ++dumps;
        for (const Pair& pair : pairs)
            EXPECT_NEAR(apart(d["values"][pair.glove + ".position"], d["values"][pair.hand + ".position"]),
                        0.18f, 0.02f)
                << pair.glove << " at step " << d["at"];
    }
    EXPECT_EQ(dumps, 3);
}

}  // namespace
}  // namespace rc::test
