// Replays are exact: the same seed and inputs give the same body states after every step, through
// round reloads and in separate processes, and a recorded input script gives the same winner.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "replay_session.h"
#include "support/process.h"

namespace rc::test {
namespace {

// Reads in binary so the text arrives byte for byte. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Two players sparring with Swords for 3,000 steps; on the windmill farm (arena 1) it decides rounds.
constexpr int kRecordedArena = 1;
std::string recordedDuel() {
    return readFile(std::string(RC_SOURCE_DIR) + "/tests/replay/scripts/sword_duel.jsonl");
}

struct Case {
    const char* name;
    ReplayConfig config;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SameInputsSameStates : public ::testing::TestWithParam<Case> {};

TEST_P(SameInputsSameStates, EveryStepAndThroughReloads) {
    const ReplayConfig& c = GetParam().config;
    ReplayTrace a = runReplay(c);
    ReplayTrace b = runReplay(c);
    // runReplay returns early when the session, script or content fails, so a short trace is
    // caught before the comparison; two runs cut off at the same step would otherwise compare
    // equal.
    ASSERT_EQ(a.hashes.size(), static_cast<size_t>(c.steps));
    EXPECT_EQ(firstDifference(a.hashes, b.hashes), -1) << "the runs part at that step";
    EXPECT_GE(a.reloads, 1) << "the run must cross a round reload";
    EXPECT_EQ(a.reloads, b.reloads);
    EXPECT_EQ(a.winners, b.winners);
    // A fingerprint blind to the bodies would pass the comparison trivially. (Bodies rest, and states
    // repeat, only while a round waits to begin.)
    std::set<uint64_t> distinct(a.hashes.begin(), a.hashes.end());
    // For the 900-step case, more than 450 fingerprints must differ from one another.
    EXPECT_GT(distinct.size(), a.hashes.size() / 2);
}

// The configs are positional: seed, computer levels, weapons, script, steps, forced reloads,
// arena. The first case forces reloads before steps 300, 301 and 650, two of them back to back,
// and lets the seed draw the arena. The second forces none, so its required reload has to come
// from a round played out with the recorded sticks.
INSTANTIATE_TEST_SUITE_P(
    Replay, SameInputsSameStates,
    ::testing::Values(Case{"ComputerDuelForcedReload",
                           {7, std::make_pair(9, 9), {1, 1}, "", 900, {300, 301, 650}, {}}},
                      Case{"RecordedSticksPlayedRounds",
                           {1, std::nullopt, {1, 1}, recordedDuel(), 2600, {}, kRecordedArena}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the seed changes between the runs. The arena is left unset, so the seed draws that as well
// as feeding the duel.
TEST(Replay, TheSeedSteersTheComputer) {
    ReplayConfig c{1, std::make_pair(9, 9), {1, 1}, "", 600, {}, {}};
    ReplayTrace one = runReplay(c);
    c.seed = 2;
    ReplayTrace two = runReplay(c);
    EXPECT_NE(firstDifference(one.hashes, two.hashes), -1);
}

// Every body's pose and velocity every 10 steps, and the victory counters, as the driver dumps them.
std::string withStateDumps(const std::string& script, long steps, size_t bodies) {
    // The dump lines go after the recording and start again from step 0, so the combined script is
    // not in step order. For 2,600 steps they fall at 0, 10 and so on up to 2590, which makes 260
    // lines. Bodies are addressed by index, so the count must be known before the script is
    // written.
    std::ostringstream s;
    s << script;
    for (long at = 0; at < steps; at += 10) {
        s << R"({"at": )" << at
          << R"(, "dump": ["GameManager:GameManager.GaucheVictory", "GameManager:GameManager.DroiteVictory")";
        for (size_t i = 0; i < bodies; ++i)
            for (const char* f :
                 {".position", ".rotation", ":Rigidbody2D.velocity", ":Rigidbody2D.angularVelocity"})
                s << R"(, "#Rigidbody2D[)" << i << "]" << f << '"';
        s << "]}\n";
    }
    return s.str();
}

// Counts with the same query as bodyStateHash, before any step has run. A session that fails to
// start gives 0, which the caller's lower limit turns into a test failure.
size_t bodiesAtStart() {
    Session s;
    s.options.headless = true;
    s.options.scene = "duel";
    s.options.weapons = std::make_pair(1, 1);
    if (startSession(s)) return 0;
    return s.world->findAll<Rigidbody2D>(true, false).size();
}

// Two child processes can differ in memory layout where two runs inside one process may not, so
// this catches results that depend on addresses. It compares the dumped text itself instead of a
// hash.
TEST(Replay, SeparateProcessesDumpTheSameBytes) {
    constexpr long kSteps = 2600;
    size_t bodies = bodiesAtStart();
    ASSERT_GT(bodies, 20u);
    std::string script = writeTempFile("replay_dumps.jsonl", withStateDumps(recordedDuel(), kSteps, bodies));
    std::vector<std::string> args = {RC_EXE,      "--headless", "--scene", "duel",
                                     "--weapons", "1,1",        "--steps", std::to_string(kSteps),
                                     "--script",  script};
    ProcessResult a = runProcess(args);
    ProcessResult b = runProcess(args);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // One output line per dump, 260 here; without this check two empty outputs would count as
    // equal.
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), kSteps / 10);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both dumps in full.
    EXPECT_TRUE(a.out == b.out) << "the dumps of two identical runs differ";
}

TEST(Replay, RecordedScriptGivesTheSameWinner) {
    constexpr long kSteps = 3000;
    ReplayTrace here = runReplay({1, std::nullopt, {1, 1}, recordedDuel(), kSteps, {}, kRecordedArena});
    ASSERT_FALSE(here.winners.empty()) << "the recording decides rounds; replayed, none was decided";

    // Steps count from 0, so the last one a 3,000-step run reaches is 2999; a dump placed at 3000
    // would not be reached.
    std::string last =
        R"({"at": )" + std::to_string(kSteps - 1) +
        R"(, "dump": ["GameManager:GameManager.GaucheVictory", "GameManager:GameManager.DroiteVictory"]})";
    std::string script = writeTempFile("replay_winner.jsonl", recordedDuel() + last + "\n");
    ProcessResult p =
        runProcess({RC_EXE, "--headless", "--scene", "duel", "--weapons", "1,1", "--arena",
                    std::to_string(kRecordedArena), "--steps", std::to_string(kSteps), "--script", script});
    ASSERT_EQ(p.exitCode, 0) << p.err;
    // Matches the driver's compact JSON, with no spaces and the keys in the order the script asked
    // for them. With two left wins and one right, the text ends the first key with :2 and the
    // second with :1.
    std::string expected = R"("GameManager:GameManager.GaucheVictory":)" + std::to_string(here.leftWins) +
                           R"(,"GameManager:GameManager.DroiteVictory":)" + std::to_string(here.rightWins);
    EXPECT_NE(p.out.find(expected), std::string::npos)
        << "in process: " << expected << "\nthe driver: " << p.out;
}

}  // namespace
}  // namespace rc::test
