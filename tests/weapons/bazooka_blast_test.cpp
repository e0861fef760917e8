// The rocket launcher as the game ships it: its rockets' blasts push the opponent's body and never the
// shooter's own. A blast that took both floored the shooter whenever a rocket went off at arm's length.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game_state/scene_names.h"
#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

TEST(BazookaBlast, EachSidesBlastsPushTheOpponentOnly) {
    struct Side {
        std::string root;
        int own, other;
    };
    const Side sides[] = {{"Perso", layers::kLeftBody, layers::kRightBody},
                          {"Perso 2", layers::kRightBody, layers::kLeftBody}};
    json paths = json::array();
    for (const Side& s : sides)
        for (const char* blast : {"Explosion", "Grosse Explosion"})
            paths.push_back(s.root + "/Pool/" + blast + ":PointEffector2D.colliderMask");
    std::string script = json{{"at", 1}, {"dump", paths}}.dump() + "\n";
    ProcessResult p = runProcess({RC_EXE, "--headless", "--content", sourcePath("content"), "--ai-vs-ai",
                                  "9,9", "--weapons", "26,26", "--steps", "2", "--script",
                                  writeTempFile("bazooka_blast.jsonl", script)});
    ASSERT_EQ(p.exitCode, 0) << p.err;

    std::stringstream out(p.out);
    std::string line;
    while (std::getline(out, line) && (line.empty() || line[0] != '{')) {
    }
    ASSERT_FALSE(line.empty()) << p.out;
    const json v = json::parse(line)["values"];
    for (const Side& s : sides)
        for (const char* blast : {"Explosion", "Grosse Explosion"}) {
            const json& mask = v[s.root + "/Pool/" + blast + ":PointEffector2D.colliderMask"];
            ASSERT_TRUE(mask.is_number()) << s.root << " " << blast;
            EXPECT_EQ(mask.get<int>() & (1 << s.own), 0) << s.root << " " << blast << ": not its own shooter";
            EXPECT_NE(mask.get<int>() & (1 << s.other), 0) << s.root << " " << blast << ": the opponent";
        }
}

}  // namespace
}  // namespace rc::test
