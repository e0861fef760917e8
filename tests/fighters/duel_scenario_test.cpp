// The fight scene as the game ships it, driven through the headless driver: sticks steering the
// fighters, the charged jump and shield, the computer's weights, the camera and the match set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

// Dumps by step.
struct DuelRun {
    int exitCode = -1;
    std::string err;
    // Keyed by step, then by dumped path; several dump lines for one step merge into one object.
    std::map<int, json> at;
    // Gives back a null json when the step or the path was not dumped: comparing it with an
    // expected value fails, and calling get<float>() on it throws. The null is static because the
    // result is a reference.
    const json& operator()(int step, const std::string& path) const {
        static const json none;
        auto it = at.find(step);
        // The whole path, slashes and colon included, is one flat key. The contains check has to
        // come first, since operator[] on a const json must not be given an absent key.
        if (it == at.end() || !it->second.contains(path)) return none;
        return it->second[path];
    }
};

// Writes the script to a temporary file, runs the game headless on the duel scene and files each
// printed value under its step. The exit code is only passed on, so a test asserts it before its
// lookups.
DuelRun duel(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        RC_EXE,      "--headless",          "--scene",  "duel",
        "--content", sourcePath("content"), "--script", writeTempFile("duel.jsonl", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    ProcessResult p = runProcess(args);
    DuelRun r;
    r.exitCode = p.exitCode;
    r.err = p.err;
    std::stringstream ss(p.out);
    for (std::string l; std::getline(ss, l);) {
        // json::parse throws on an empty line, as it does on other output that is not JSON.
        if (l.empty()) continue;
        json j = json::parse(l);
        for (auto& [k, v] : j["values"].items()) r.at[j["at"].get<int>()][k] = v;
    }
    return r;
}

// Both ends are included: 100 to 400 gives 301 requests, one per line.
std::string dumpEach(int from, int to, const std::vector<std::string>& paths) {
    std::string s;
    for (int i = from; i <= to; ++i) s += json{{"at", i}, {"dump", paths}}.dump() + "\n";
    return s;
}
std::string act(int at, const json& action) {
    json j = action;
    j["at"] = at;
    return j.dump() + "\n";
}
// A push stays in force until the same side is released: one action at kFree is still read 60
// steps later.
json stick(const char* side, float x, float y) { return {{"stick", {{"side", side}, {"x", x}, {"y", y}}}}; }
json release(const char* side) { return {{"stick", {{"side", side}, {"release", true}}}}; }
json set(const std::string& path, const json& v) { return {{"set", {{"path", path}, {"value", v}}}}; }

const char* kLeftPd = "Perso/bout:PlayerDirection";

// The start delay holds the fighters for 49 steps; everything below starts after it.
constexpr int kFree = 60;

TEST(DuelScenario, AHeldStickDrivesTheHandAndLiftingItStopsItAtOnce) {
    std::string s = act(kFree, stick("left", 1, 0)) + act(kFree + 60, release("left")) +
                    dumpEach(kFree + 2, kFree + 62,
                             {"Perso/bout:Rigidbody2D.velocity", std::string(kLeftPd) + ".direction",
                              "Perso/Corps.position", "Canvas/Left Joystick:LeftJoystick.inputVector",
                              std::string(kLeftPd) + ".speed"}) +
                    act(kFree + 63, {{"quit", true}});
    // The sword: a weapon that pushes the blade itself (the katana) would add its own pull on the hand.
    DuelRun r = duel(s, {"--weapons", "1,1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Read from the run itself, so the bounds below scale with whatever speed the scene gives the
    // fighter.
    float speed = r(kFree + 2, std::string(kLeftPd) + ".speed").get<float>();
    EXPECT_GT(speed, 3);
    // Step kFree + 60 still counts as held, because its dump is taken before the step that reads
    // the release.
    for (int i = kFree + 3; i <= kFree + 60; ++i) {
        EXPECT_EQ(r(i, std::string(kLeftPd) + ".direction"), json::array({1, 0})) << "step " << i;
        // A full push of 1 reads as 0.25 on the pad, yet the direction above is (1, 0): steering
        // normalises the push, so its length does not matter.
        EXPECT_EQ(r(i, "Canvas/Left Joystick:LeftJoystick.inputVector"), json::array({0.25, 0, 0}));
    }
    // The hand is set moving at full speed each step; until the arm is straight it gets there
    // nearly unhindered (the sword it holds costs it a little at first), then it drags the whole
    // fighter along more slowly.
    for (int i = kFree + 3; i <= kFree + 6; ++i) {
        float vx = r(i, "Perso/bout:Rigidbody2D.velocity")[0].get<float>();
        // At a speed of 5 these bounds would be 3.25 and 5.1.
        EXPECT_GT(vx, 0.65f * speed) << "step " << i;
        EXPECT_LT(vx, 1.02f * speed) << "step " << i;
    }
    // Measured over 40 steps, starting 20 steps after the push so that the stretch where the arm
    // is still straightening is left out.
    float gone = r(kFree + 60, "Perso/Corps.position")[0].get<float>() -
                 r(kFree + 20, "Perso/Corps.position")[0].get<float>();
    // The fighter follows its hand at a good part of its speed (hanging from its head while a foot is
    // down, the body trails the hand a little).
    EXPECT_GT(gone, 0.4f * speed * 0.7f);
    // Released before step kFree + 60: that very step reads nothing.
    EXPECT_EQ(r(kFree + 61, "Canvas/Left Joystick:LeftJoystick.inputVector"), json::array({0, 0, 0}));
    EXPECT_EQ(r(kFree + 61, std::string(kLeftPd) + ".direction"), json::array({0, 0}));
}

TEST(DuelScenario, HoldingUpJumpsOnceAfterFortyFiveQualifyingSteps) {
    const std::string ac = std::string(kLeftPd) + ".AbilityControl";
    // Charging needs recent ground contact, which ColTime stands for as it runs down. Setting it
    // to 100 keeps the 45 steps from depending on when the feet last touched.
    std::string s = act(kFree, set(std::string(kLeftPd) + ".ColTime", 100)) +
                    act(kFree, stick("left", 0, 1)) +
                    dumpEach(kFree, kFree + 80, {ac, "Perso/Corps:Rigidbody2D.velocity"}) +
                    act(kFree + 81, {{"quit", true}});
    DuelRun r = duel(s);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<int> fired;
    // A drop from 44 to 0 marks a completed charge, while a drop from a lower count would be a
    // broken one. With 44 in the dump of step 104 and 0 in that of 105, step 104 is the one that
    // fired.
    for (int i = kFree + 1; i <= kFree + 80; ++i)
        if (r(i, ac) == 0 && r(i - 1, ac) == 44) fired.push_back(i - 1);  // dumps come before each step
    ASSERT_EQ(fired.size(), 1u);
    int f = fired[0];
    // The dump at f shows 44, so each of the 44 steps before it added one and the dump at f - 44
    // must still show 0.
    EXPECT_EQ(r(f - 44, ac), 0);  // 45 steps counted from the first upward step
    // The impulse goes to the trunk on the firing step.
    auto vy = [&](int i) { return r(i, "Perso/Corps:Rigidbody2D.velocity")[1].get<float>(); };
    // Takes the speed change of the step before away from that of the firing step, so a steady
    // pull such as gravity cancels out and the impulse is left. Speeds of 1.0, 1.2 and 3.0 would
    // give 1.8 - 0.2 = 1.6, enough to pass.
    EXPECT_GT((vy(f + 1) - vy(f)) - (vy(f) - vy(f - 1)), 1.5f);
}

TEST(DuelScenario, HoldingDownRaisesAShieldOfAHundredStepsThenSeventyOne) {
    const std::string shield = "Perso/Bouclier";
    // The pushes last 55 and 60 steps, longer than one 45-step charge and shorter than two, so
    // each raises the shield once. ColTime is set anew for each push because a downward charge
    // needs recent ground too.
    std::string s = act(70, set(std::string(kLeftPd) + ".ColTime", 100)) + act(70, stick("left", 0, -1)) +
                    act(125, release("left")) + act(240, set(std::string(kLeftPd) + ".ColTime", 100)) +
                    act(240, stick("left", 0, -1)) + act(300, release("left")) +
                    dumpEach(100, 400,
                             {shield + ".active", shield + ":DestroyInTime.timeToDesactive",
                              shield + ":BouclierAbility.sizeMax"}) +
                    act(401, {{"quit", true}});
    DuelRun r = duel(s);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One showing of the shield: from is the first dump that has it on, and lifetime and sizeMax
    // are read in that same dump.
    struct Raised {
        int from, steps, lifetime;
        float sizeMax;
    };
    std::vector<Raised> raised;
    // Starts one after the first dump because each step is compared with the one before. The
    // shield must be off at step 100: raised.back() needs an entry, and only a change from off to
    // on makes one.
    for (int i = 101; i <= 400; ++i) {
        bool on = r(i, shield + ".active").get<bool>();
        if (on && !r(i - 1, shield + ".active").get<bool>())
            raised.push_back({i, 0, r(i, shield + ":DestroyInTime.timeToDesactive").get<int>(),
                              r(i, shield + ":BouclierAbility.sizeMax").get<float>()});
        if (on) raised.back().steps += 1;
    }
    // Dumps come before each step: the step that raises a shield shows it off, the one that drops it on.
    for (Raised& x : raised) x.steps += 1;
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].lifetime, 100);  // 140 / 1.4 after a full recharge
    EXPECT_EQ(raised[0].steps, 100);
    EXPECT_NEAR(raised[0].sizeMax, 6 / 1.4f, 1e-4f);
    // 100 / 1.4 is 71.43, cut to whole steps.
    EXPECT_EQ(raised[1].lifetime, 71);  // raised again before the recharge: 100 / 1.4
    EXPECT_EQ(raised[1].steps, 71);
}

TEST(DuelScenario, TheComputersWeightsFollowTheLevel) {
    struct Row {
        int level, cherche, random, shield, jump, ability, rien;
    };
    // The rows agree with the table in the steering tests. Chase is 5 + 11 * level, wander 27 - 3
    // * level, jump 2 * level and idle 36 - 4 * level, so level 4 gives 49, 15, 8 and 20. Shield
    // and ability do not grow evenly: shield is 1 at level 4 and 24 at level 7.
    for (const Row& w : {Row{1, 16, 24, 1, 2, 1, 32}, Row{4, 49, 15, 1, 8, 31, 20},
                         Row{7, 82, 6, 24, 14, 64, 8}, Row{9, 104, 0, 30, 18, 96, 0}}) {
        const std::string pd = "Perso 2/bout2:PlayerDirection";
        std::string s =
            act(0, set("GameManager:GameManager.OnePlayer", true)) +
            act(0, set("GameManager:GameManager.AiLevel", w.level)) +
            act(30,
                {{"dump",
                  {pd + ".AI", pd + ".Level", pd + ".R_Cherche", pd + ".R_Random", pd + ".R_Shield",
                   pd + ".R_Jump", pd + ".R_Ability", pd + ".R_Rienfaire", std::string(kLeftPd) + ".AI"}}}) +
            act(31, {{"quit", true}});
        DuelRun r = duel(s);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r(30, pd + ".AI"), true);
        EXPECT_EQ(r(30, std::string(kLeftPd) + ".AI"), false);  // the human
        EXPECT_EQ(r(30, pd + ".Level"), w.level);
        // Paired with names by index, so both lists must keep the same order and the same length
        // as the loop's 6.
        const int want[] = {w.cherche, w.random, w.shield, w.jump, w.ability, w.rien};
        const char* names[] = {"R_Cherche", "R_Random", "R_Shield", "R_Jump", "R_Ability", "R_Rienfaire"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r(30, pd + "." + names[k]), want[k]) << "level " << w.level;
    }
}

TEST(DuelScenario, TheCameraZoomsWithTheFightersDistance) {
    for (bool onePlayer : {false, true}) {
        std::vector<std::string> paths{"Main Camera:Camera.orthographicSize", "Perso/Corps.position",
                                       "Perso 2/Corps d.position"};
        // Step 30 is dumped before the stick moves and step 120 after 60 steps of pushing, so the
        // rule is tried at two different moments of the fight.
        std::string s = act(0, set("GameManager:GameManager.OnePlayer", onePlayer)) +
                        act(kFree, stick("left", 1, 0.2f)) + act(30, {{"dump", paths}}) +
                        act(120, {{"dump", paths}}) + act(121, {{"quit", true}});
        DuelRun r = duel(s);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (int step : {30, 120}) {
            auto p = [&](const char* k) {
                return Vec2(r(step, k)[0].get<float>(), r(step, k)[1].get<float>());
            };
            float d = Vec2::distance(p("Perso/Corps.position"), p("Perso 2/Corps d.position"));
            // At a distance of 20.9, 4 beyond the base, the size is 12.69 with two players and
            // 12.49 with one, where the camera zooms out more gently.
            float want = 11.69f + (d - 16.9f) / (onePlayer ? 5 : 4);
            EXPECT_NEAR(r(step, "Main Camera:Camera.orthographicSize").get<float>(), want, 1e-3f)
                << "one player " << onePlayer << " step " << step;
        }
    }
}

TEST(DuelScenario, RandomArenasFollowTheHealthBarRule) {
    std::set<int> with, without;
    for (int seed = 1; seed <= 8; ++seed) {
        for (bool bars : {true, false}) {
            std::string s =
                act(1, {{"dump", {"GameBegin:GameBegin.RandomMap", "DuelHud/BarreGauche.active"}}}) +
                act(2, {{"quit", true}});
            // Arena 21 asks for a random draw: the number that comes back is a different one,
            // which is why 21 is ruled out below.
            DuelRun r = duel(
                s, {"--seed", std::to_string(seed), "--arena", "21", "--health-bars", bars ? "on" : "off"});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            int m = r(1, "GameBegin:GameBegin.RandomMap").get<int>();
            (bars ? with : without).insert(m);
            EXPECT_EQ(r(1, "DuelHud/BarreGauche.active"), bars);
        }
    }
    // With bars, arena 22 may be drawn but 31 may not; without them it is the other way round.
    for (int m : with) EXPECT_TRUE(m >= 0 && m <= 30 && m != 21) << m;
    for (int m : without) EXPECT_TRUE(m >= 0 && m <= 31 && m != 21 && m != 22) << m;
    // The sets drop repeats, so 16 runs that ignored the seed would leave at most 2 entries.
    EXPECT_GT(with.size() + without.size(), 8u);  // the draws do vary
}

TEST(DuelScenario, TwoPlayerSurvivalPutsTheSecondFighterOnTheLeftSide) {
    std::string s = act(0, set("GameManager:GameManager.Survival", true)) +
                    act(0, set("GameManager:GameManager.TwoPlayerSurvival", true)) +
                    act(2, {{"dump",
                             {"Perso 2.active", "Perso 2/Tete (3).layer", "Perso 2/Corps d.layer",
                              "Perso/Tete.layer", "GameBegin:GameBegin.RandomMap"}}}) +
                    act(3, {{"quit", true}});
    DuelRun r = duel(s);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r(2, "Perso 2.active"), true);
    // Layer 8 is also what the first fighter's head has below: sharing it is what puts both on one
    // side.
    EXPECT_EQ(r(2, "Perso 2/Tete (3).layer"), 8);
    EXPECT_EQ(r(2, "Perso 2/Corps d.layer"), 8);
    EXPECT_EQ(r(2, "Perso/Tete.layer"), 8);
    // Outside the 0 to 31 that a random draw can give.
    EXPECT_EQ(r(2, "GameBegin:GameBegin.RandomMap"), -1);
}

TEST(DuelScenario, OutlinesAreWhiteOnABlackFighterAndGoneWhenOff) {
    std::string s = act(0, set("GameManager:GameManager.Outline1", true)) +
                    act(0, set("GameManager:GameManager.skinColor", json::array({0, 0, 0, 1}))) +
                    act(0, set("GameManager:GameManager.Outline2", false)) +
                    act(3, {{"dump",
                             {"count:Articulation", "Perso/Tete/Contour:SpriteRenderer.color",
                              "Perso 2/Tete (3)/Contour.name"}}}) +
                    act(4, {{"quit", true}});
    DuelRun r = duel(s);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Outlines on the right fighter would add to this count, so it also checks that Outline2 is
    // off.
    EXPECT_EQ(r(3, "count:Articulation"), 13);  // the left fighter's only
    EXPECT_EQ(r(3, "Perso/Tete/Contour:SpriteRenderer.color"), json::array({1, 1, 1, 1}));
    // A path without a value and one that was never dumped both read as null, so this path must
    // stay identical to the one in the script.
    EXPECT_TRUE(r(3, "Perso 2/Tete (3)/Contour.name").is_null());
}

}  // namespace
}  // namespace rc::test
