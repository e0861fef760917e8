// Long computer duels under the sanitizers: the game must run them to the end without a single
// sanitizer report or error line. The sticks of the recorded sparring session play along, looped;
// computer fighters ignore them, two players on the sticks fight with them, so rounds end either way.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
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

ProcessResult soak(long steps, int leftWeapon = 1, int rightWeapon = 1, std::optional<int> arena = {}) {
    std::string script = writeTempFile("soak.jsonl", loopedSticks(steps));
    std::vector<std::string> args{
        RC_EXE,       "--headless",
        "--scene",    "duel",
        "--ai-vs-ai", "9,9",
        "--weapons",  std::to_string(leftWeapon) + "," + std::to_string(rightWeapon),
        "--steps",    std::to_string(steps),
        "--script",   script};
    if (arena) args.insert(args.end(), {"--arena", std::to_string(*arena)});
    return runProcess(args);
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

// make soak: an hour of game time (RC_SOAK_MINUTES game minutes to change it), in two-minute duels that
// rotate through the weapons and arenas; peak memory recorded.
TEST(Soak, DISABLED_OneHourOfComputerDuel) {
    const char* minutes = std::getenv("RC_SOAK_MINUTES");
    const long total = (minutes ? std::atol(minutes) : 60) * 60 * 50;
    ASSERT_GT(total, 0) << "RC_SOAK_MINUTES must be a whole number of minutes";
    constexpr long kDuel = 2 * 60 * 50;
    std::set<int> weapons, arenas;
    double peak = 0;
    int duels = 0;
    for (long done = 0; done < total; done += kDuel, ++duels) {
        const long steps = std::min(kDuel, total - done);
        // Left walks through 1..30, right a stride of 7 behind it, so pairings vary; arenas 0..31.
        const int left = 1 + duels % 30, right = 1 + (duels * 7 + 3) % 30, arena = duels % 32;
        SCOPED_TRACE(fmt::format("weapons {},{} arena {}", left, right, arena));
        ProcessResult r = soak(steps, left, right, arena);
        expectClean(r, steps);
        if (HasFailure()) break;
        weapons.insert({left, right});
        arenas.insert(arena);
        peak = std::max(peak, r.peakRssMb);
    }
    RecordProperty("peak_rss_mb", std::to_string(peak));
    std::printf(
        "soak: %ld steps (%.0f game minutes) in %d duels; %zu of 30 weapons, %zu of 32 arenas; "
        "peak resident set %.1f MB (sanitizer build)\n",
        total, total / 3000.0, duels, weapons.size(), arenas.size(), peak);
}

}  // namespace
}  // namespace rc::test
