// Long computer duels under the sanitizers: the game must run them to the end without a single
// sanitizer report or error line. The sticks of the recorded sparring session play along, looped;
// computer fighters ignore them, two players on the sticks fight with them, so rounds end either way.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/process.h"

namespace rc::test {
namespace {

// The recorded sticks, repeated to cover `steps`, and a dump of the last step.
std::string loopedSticks(long steps) {
    std::ifstream in(std::string(RC_SOURCE_DIR) + "/tests/replay/scripts/sword_duel.jsonl");
    std::vector<nlohmann::json> lines;
    long period = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        lines.push_back(nlohmann::json::parse(line));
        period = std::max(period, lines.back()["at"].get<long>() + 10);
    }
    std::ostringstream s;
    for (long start = 0; period > 0 && start < steps; start += period)
        for (nlohmann::json l : lines) {
            l["at"] = l["at"].get<long>() + start;
            if (l["at"].get<long>() < steps) s << l.dump() << '\n';
        }
    s << R"({"at": )" << steps - 1
      << R"(, "dump": ["step", "scene", "GameManager:GameManager.GaucheVictory", )"
      << R"("GameManager:GameManager.DroiteVictory"]})" << '\n';
    return s.str();
}

ProcessResult soak(long steps) {
    std::string script = writeTempFile("soak.jsonl", loopedSticks(steps));
    return runProcess({RC_EXE, "--headless", "--scene", "duel", "--ai-vs-ai", "9,9", "--weapons", "1,1",
                       "--steps", std::to_string(steps), "--script", script});
}

void expectClean(const ProcessResult& r, long steps) {
    EXPECT_EQ(r.exitCode, 0);
    for (const char* report :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
        EXPECT_EQ(r.err.find(report), std::string::npos) << r.err.substr(0, 20000);
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err.substr(0, 20000);
    EXPECT_NE(r.out.find(R"("step":)" + std::to_string(steps - 1)), std::string::npos)
        << "did not reach the end: " << r.out;
}

TEST(Soak, TwoMinutesOfComputerDuel) {
    constexpr long kSteps = 2 * 60 * 50;
    ProcessResult r = soak(kSteps);
    expectClean(r, kSteps);
    RecordProperty("peak_rss_mb", std::to_string(r.peakRssMb));
}

// make soak: an hour of game time (RC_SOAK_MINUTES to change it), peak memory recorded.
TEST(Soak, DISABLED_OneHourOfComputerDuel) {
    const char* minutes = std::getenv("RC_SOAK_MINUTES");
    long steps = (minutes ? std::atol(minutes) : 60) * 60 * 50;
    ASSERT_GT(steps, 0) << "RC_SOAK_MINUTES must be a whole number of minutes";
    ProcessResult r = soak(steps);
    expectClean(r, steps);
    RecordProperty("peak_rss_mb", std::to_string(r.peakRssMb));
    std::printf("soak: %ld steps, peak resident set %.1f MB (sanitizer build)\n", steps, r.peakRssMb);
}

}  // namespace
}  // namespace rc::test
