// Survival as the game ships it, from the menu's "Fight" and "Go", through the headless driver: a
// player who only wanders is overrun, continues after a rewarded advert, replays, and keeps the best
// score across launches.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

// Plays whole survival runs by launching the game as a separate process with a scripted input,
// then checks the values it dumped. wander and dumpEvery build the script as JSON lines, survival
// runs it and files the dumped values by step, and endStep looks up when the bar emptied. The call
// operator answers null for a step or path that was not dumped, so a lookup can't fail but a
// comparison with a real value does. Tests that act on the end of a run launch it again with taps
// added, which relies on equal scripts and seeds giving equal runs.
struct SurvivalRun {
    int exitCode = -1;
    std::string out, err;
    std::map<int, json> at;
    json operator()(int step, const std::string& path) const {
        auto it = at.find(step);
        return it == at.end() || !it->second.contains(path) ? json() : it->second[path];
    }
};

// Extra arguments go after the fixed ones. The whole standard output stays in out for comparing
// runs, while the parsed values go into the map.
SurvivalRun survival(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        RC_EXE,      "--headless", "--content", sourcePath("content"),
        "--weapons", "1,1",        "--script",  writeTempFile("survival.jsonl", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    ProcessResult p = runProcess(args);
    SurvivalRun r{p.exitCode, p.out, p.err, {}};
    std::stringstream ss(p.out);
    for (std::string l; std::getline(ss, l);) {
        // The game prints other text among its dumps, and parsing such a line would throw, so
        // lines that don't open a JSON object are passed over.
        if (l.empty() || l[0] != '{') continue;
        json j = json::parse(l);
        // Values are merged path by path, so two dumps at one step add up; where both hold the
        // same path, the later one stays.
        for (auto& [k, v] : j["values"].items()) r.at[j["at"].get<int>()][k] = v;
    }
    return r;
}

std::string line(const json& j) { return j.dump() + "\n"; }

// From the title screen into a survival run, then a stick pushed somewhere new every two seconds.
std::string wander(int until, bool coop = false) {
    std::string s = line({{"at", 5}, {"tap", "Fight"}});
    // The second player has to join after "Fight" at step 5 and before "Go" at step 20 starts the
    // run.
    if (coop) s += line({{"at", 12}, {"tap", "AddPlayer"}});
    s += line({{"at", 20}, {"tap", "Go"}});
    for (int i = 0, at = 100; at < until; ++i, at += 100) {
        // The two unrelated rates keep the direction changing without a short cycle, and the stick
        // stays inside the unit circle. At step 100, i is 0 and the stick is (0.8, 0); at step
        // 200, i is 1 and it is about (-0.10, 0.37).
        json stick = {{"side", "right"}, {"x", 0.8 * std::cos(i * 1.7)}, {"y", 0.5 * std::sin(i * 2.3)}};
        s += line({{"at", at}, {"stick", stick}});
    }
    return s;
}

// The range includes from and leaves out to, so (end + 20, end + 21, 1) asks for a single dump,
// and (100, 4000, 50) for steps 100 to 3950.
std::string dumpEvery(int from, int to, int every, const std::vector<std::string>& paths) {
    std::string s;
    for (int at = from; at < to; at += every) s += line({{"at", at}, {"dump", paths}});
    return s;
}

// Bar 2 belongs to the first player; the two-player test reads bar 3 for the second.
const std::vector<std::string> kWatch{"scene",
                                      "#barre[2].Hp",
                                      "#barre[2].STOP",
                                      "#barre[2].TimeRecord",
                                      "#Ai_HP[0].activeInHierarchy",
                                      "Replay Survival.active",
                                      "Watch Video.active",
                                      "Text Score:TextLabel.text",
                                      "#SurvivorMapGeneration.NumberReset"};

// The first dumped step at which the bar had emptied.
int endStep(const SurvivalRun& r) {
    // The map is ordered by step, so the first match is the earliest. The contains check is needed
    // because v is const here, and indexing a const json with a missing key is undefined. With
    // dumps 50 steps apart, the bar may have emptied up to 49 steps before the step returned; -1
    // means no dump showed it.
    for (auto& [step, v] : r.at)
        if (v.contains("#barre[2].STOP") && v["#barre[2].STOP"] == true) return step;
    return -1;
}

TEST(SurvivalScenario, AWanderingPlayerIsOverrunTheSameWayEveryTime) {
    const int steps = 6000;
    const std::string script = wander(steps) + dumpEvery(100, steps, 50, kWatch);
    SurvivalRun r = survival(script, {"--steps", std::to_string(steps)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r(100, "scene"), "duel");
    EXPECT_EQ(r(100, "#barre[2].Hp"), 1.0);

    bool opponentsCame = false;
    // Here r is not const, so indexing a missing path adds a null, which compares unequal to true
    // and still reads as null through the call operator.
    for (auto& [step, v] : r.at) opponentsCame |= v["#Ai_HP[0].activeInHierarchy"] == true;
    EXPECT_TRUE(opponentsCame);
    const int end = endStep(r);
    ASSERT_GT(end, 0) << "the bar never emptied";
    // The end falls on a multiple of 50, so end + 500 does too, and staying below 6000 makes it
    // one of the dumped steps. Otherwise the lookups there would give null.
    ASSERT_LT(end + 500, steps) << "the run ends too late to watch its end screen";
    EXPECT_EQ(r(end, "#barre[2].Hp"), 0.0);
    EXPECT_EQ(r(end, "Replay Survival.active"), true);
    // A search backwards from position 0 can match nowhere but at the start, so this checks the
    // prefix and leaves the number free.
    EXPECT_EQ(r(end, "Text Score:TextLabel.text").get<std::string>().rfind("Score : ", 0), 0u);
    EXPECT_EQ(r(end + 500, "Replay Survival.active"), true) << "the end screen waits for the player";
    EXPECT_EQ(r(end + 500, "scene"), "duel");

    SurvivalRun again = survival(script, {"--steps", std::to_string(steps)});
    EXPECT_EQ(again.out, r.out) << "same seed, same run";
    // A different seed has to change the output; without this, the equality above would also hold
    // for a game that ignored its seed.
    SurvivalRun other = survival(script, {"--steps", std::to_string(steps), "--seed", "2"});
    EXPECT_NE(other.out, r.out);
}

TEST(SurvivalScenario, ARewardedAdvertContinuesTheRunAndReplayStartsAFreshOne) {
    // First find where the run ends, then tap the end screen's buttons there.
    const std::string base = line({{"at", 0}, {"ads", {{"rewarded", true}}}}) + wander(9000);
    // This run stops at step 4000 although the sticks in base go on to 8900. The longer runs below
    // share that beginning, so the end step found here holds for them as well.
    SurvivalRun first = survival(base + dumpEvery(100, 4000, 50, kWatch), {"--steps", "4000"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const int end = endStep(first);
    ASSERT_GT(end, 0);
    ASSERT_EQ(first(end, "Watch Video.active"), true) << "a video is ready, a continue is left";
    const json score = first(end, "#barre[2].TimeRecord");

    // The tap comes 10 steps after the end was seen, and one dump 10 steps later catches the
    // refilled bar before the opponents can wear it down. Dumps then resume every 50 steps to find
    // the second end.
    std::string script = base + line({{"at", end + 10}, {"tap", "Watch Video"}}) +
                         dumpEvery(end + 20, end + 21, 1, kWatch) + dumpEvery(end + 50, 9000, 50, kWatch);
    SurvivalRun r = survival(script, {"--steps", "9000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r(end + 20, "#barre[2].Hp"), 1.0) << "the bar is full again";
    EXPECT_EQ(r(end + 20, "#barre[2].STOP"), false);
    EXPECT_EQ(r(end + 20, "#barre[2].TimeRecord"), score) << "the score is kept";
    EXPECT_EQ(r(end + 20, "Text Score:TextLabel.text"), "");
    // Null is what the lookup gives when the button can no longer be read, unlike the score label
    // above, which is still there with an empty text.
    EXPECT_TRUE(r(end + 20, "Replay Survival.active").is_null()) << "the end screen is gone";

    int second = -1;
    // Steps up to end + 20 are skipped so that the search sees the continued run alone.
    for (auto& [step, v] : r.at)
        if (step > end + 20 && v["#barre[2].STOP"] == true) {
            second = step;
            break;
        }
    ASSERT_GT(second, 0) << "the continued run ends too";
    EXPECT_TRUE(r(second, "Watch Video.active").is_null()) << "one continue per run";
    // The counter holds the continues left: 0 once the advert has been used, and 1 again after a
    // replay.
    EXPECT_EQ(r(second, "#SurvivorMapGeneration.NumberReset"), 0);

    // The third launch plays both earlier parts again before tapping replay. The older dumps may
    // also fall on second + 100, which is harmless because values of one step are merged.
    script += line({{"at", second + 10}, {"tap", "Replay Survival"}}) +
              dumpEvery(second + 100, second + 101, 1, kWatch);
    SurvivalRun replay = survival(script, {"--steps", std::to_string(second + 102)});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(replay(second + 100, "#barre[2].Hp"), 1.0);
    EXPECT_EQ(replay(second + 100, "#barre[2].TimeRecord"), 0.0) << "a new run";
    EXPECT_EQ(replay(second + 100, "#SurvivorMapGeneration.NumberReset"), 1) << "with its own continue";
}

TEST(SurvivalScenario, TheBestScoreIsKeptAcrossLaunches) {
    const std::string prefs = writeTempFile("survival_prefs.json", "");
    // The file is created just to get a usable path, then removed so that the first launch starts
    // with no stored score.
    std::remove(prefs.c_str());
    SurvivalRun r =
        survival(wander(4000) + dumpEvery(3999, 4000, 1, {"prefs:HighScore", "#barre[2].TimeRecord"}),
                 {"--steps", "4000", "--prefs", prefs});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json best = r(3999, "prefs:HighScore");
    ASSERT_TRUE(best.is_number()) << r.out;
    // With nothing stored before, the best score can be no other than this run's own.
    EXPECT_EQ(best, r(3999, "#barre[2].TimeRecord"));

    // The second launch stops at step 62, long before a run could end, so the score it shows must
    // come from the preferences file.
    SurvivalRun next =
        survival(line({{"at", 5}, {"tap", "Fight"}}) + line({{"at", 20}, {"tap", "Go"}}) +
                     dumpEvery(60, 61, 1, {"prefs:HighScore", "Meilleur Score:TextLabel.text"}),
                 {"--steps", "62", "--prefs", prefs});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next(60, "prefs:HighScore"), best);
    std::ostringstream shown;
    // The stream prints a float with up to six significant digits and no trailing zeros, so 30.0
    // is expected as "Best Score : 30".
    shown << "Best Score : " << best.get<float>();
    EXPECT_EQ(next(60, "Meilleur Score:TextLabel.text"), shown.str());
}

TEST(SurvivalScenario, TwoPlayersShareTheRunWithBothBars) {
    SurvivalRun r =
        survival(wander(4000, true) +
                     dumpEvery(100, 4000, 50,
                               {"#barre[2].STOP", "#barre[3].STOP", "Barre Survie 2.active", "Perso 2.active",
                                "Perso 2/Corps d.layer", "Text Score:TextLabel.text", "#barre[2].TimeRecord",
                                "#barre[3].TimeRecord"}),
                 {"--steps", "4000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r(100, "Barre Survie 2.active"), true);
    EXPECT_EQ(r(100, "Perso 2.active"), true);
    EXPECT_EQ(r(100, "Perso 2/Corps d.layer"), 8) << "the second fighter is on the players' side";
    int end = -1;
    // Either player's bar may empty first, and the first one to do so ends the shared run.
    for (auto& [step, v] : r.at)
        if (v["#barre[2].STOP"] == true || v["#barre[3].STOP"] == true) {
            end = step;
            break;
        }
    ASSERT_GT(end, 0);
    // The label shows the sum of both scores. The dump may come up to 49 steps after the bar
    // emptied, so a match also means that neither score ran on past the end.
    const float team =
        r(end, "#barre[2].TimeRecord").get<float>() + r(end, "#barre[3].TimeRecord").get<float>();
    std::ostringstream shown;
    shown << "Score : " << team;
    EXPECT_EQ(r(end, "Text Score:TextLabel.text"), shown.str());
}

}  // namespace
}  // namespace rc::test
