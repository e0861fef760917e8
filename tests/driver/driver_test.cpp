/*
 * Starts the driver as a child process and judges it by exit code, standard output and standard
 * error. Scripts are written to a temporary file with one JSON action per line, and dumps come
 * back as JSON on standard output. Code 0 means a completed run, 2 a bad script or argument, and 3
 * broken content. The drive() helper uses the core test content and its Main scene, while the
 * tests for broken content and for touches start the process themselves.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// An empty script leaves out --script altogether. The extra arguments go last, after the content
// and scene given here.
ProcessResult drive(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{RC_TEST_DRIVER, "--headless", "--content", sourcePath("tests/content/core"),
                                  "--scene",      "Main"};
    if (!script.empty()) args.insert(args.end(), {"--script", writeTempFile("script.jsonl", script)});
    args.insert(args.end(), extra.begin(), extra.end());
    return runProcess(args);
}

std::vector<json> lines(const std::string& out) {
    std::vector<json> v;
    std::stringstream ss(out);
    // Blank lines are skipped, and a line that is not JSON makes the parser throw, so stray text
    // on standard output fails the test.
    for (std::string l; std::getline(ss, l);)
        if (!l.empty()) v.push_back(json::parse(l));
    return v;
}

// Writes fields through several kinds of path at step 0 and 1 and reads them back at step 2, after
// which a method call changes the scene.
TEST(DriverTest, SetValuesComeBackInDumps) {
    auto r = drive(R"({"at": 0, "set": {"path": "Board:Recorder.label", "value": "changed"}}
{"at": 0, "set": {"path": "Board:Recorder.aim.y", "value": 4}}
{"at": 0, "set": {"path": "Left.position", "value": [7, 8]}}
{"at": 0, "set": {"path": "Board:Recorder.target", "value": "Left/Left arm"}}
{"at": 1, "set": {"path": "#Recorder[1].speed", "value": 9.5}}
{"at": 2, "dump": ["Board:Recorder.label", "Board:Recorder.aim", "Left.position", "Board:Recorder.target", "#Recorder[1].speed", "Board.tag", "scene", "step", "count:Recorder", "Nobody.name", "prefs:skin"]}
{"at": 3, "call": {"path": "Keeper:KeepFirst", "method": "next"}}
{"at": 5, "dump": ["scene", "Keeper:KeepFirst.value"]}
)",
                   {"--steps", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto out = lines(r.out);
    // Setting and calling print nothing; the two dumps are the whole output.
    ASSERT_EQ(out.size(), 2u) << r.out;
    EXPECT_EQ(out[0]["at"], 2);
    const json& v = out[0]["values"];
    EXPECT_EQ(v["Board:Recorder.label"], "changed");
    // Setting aim.y leaves x alone, so the 0.5 is the value x already had.
    EXPECT_EQ(v["Board:Recorder.aim"], json::array({0.5, 4}));
    // Two numbers were given and three come back, with z at 0.
    EXPECT_EQ(v["Left.position"], json::array({7, 8, 0}));
    EXPECT_EQ(v["Board:Recorder.target"], "Left/Left arm");
    EXPECT_EQ(v["#Recorder[1].speed"], 9.5);
    EXPECT_EQ(v["Board.tag"], "board");
    EXPECT_EQ(v["scene"], "Main");
    EXPECT_EQ(v["step"], 2);
    EXPECT_EQ(v["count:Recorder"], 5);
    // A dump of something that does not exist gives null and lets the run go on, unlike a bad set
    // or call, which ends it with code 2.
    EXPECT_TRUE(v["Nobody.name"].is_null());
    EXPECT_TRUE(v["prefs:skin"].is_null());
    EXPECT_EQ(out[1]["values"]["scene"], "Other");
    // The call at step 3 has moved the game to the scene "Other", and the component is still found
    // there with its value at 1.
    EXPECT_EQ(out[1]["values"]["Keeper:KeepFirst.value"], 1);
}

TEST(DriverTest, SameSeedSameBytes) {
    std::string script = R"({"at": 0, "dump": ["Board:Recorder.counter"]}
{"at": 40, "dump": ["Board:Recorder.counter", "log"]}
)";
    auto a = drive(script, {"--seed", "5", "--steps", "50"});
    auto b = drive(script, {"--seed", "5", "--steps", "50"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // Two empty outputs would also be equal, so there has to be something to compare.
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out);
}

struct BadScript {
    const char* script;
    int line;
    const char* message;
};

TEST(DriverTest, BadScriptLinesExitWithTwoAndNameTheLine) {
    // The cases go from text that is not JSON, through a wrong step, action or touch phase, to
    // values and methods that the addressed component does not accept.
    for (const BadScript& c : {
             BadScript{"{\"at\": 0, \"quit\": true}\n{\"at\": 1, \"frobnicate\": 1}\n", 2, "unknown action"},
             BadScript{"\n\n{\"at\": -1, \"quit\": true}\n", 3, "\"at\""},
             BadScript{
                 "{\"at\": 0, \"touch\": {\"finger\": 0, \"phase\": \"pressed\", \"x\": 1, \"y\": 1}}\n", 1,
                 "phase"},
             BadScript{"{\"at\": 0, \"dump\": [\"a\"]\n", 1, "not valid JSON"},
             BadScript{"{\"at\": 2, \"set\": {\"path\": \"Board:Recorder.counter\", \"value\": \"x\"}}\n", 1,
                       "whole number"},
             BadScript{"{\"at\": 0, \"call\": {\"path\": \"Board:Recorder\", \"method\": \"nope\"}}\n", 1,
                       "no method"},
         }) {
        auto r = drive(c.script, {"--steps", "5"});
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_THAT(r.err, HasSubstr("line " + std::to_string(c.line))) << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message)) << r.err;
    }
}

TEST(DriverTest, BrokenContentExitsWithThreeNamingFileAndPath) {
    auto r = runProcess(
        {RC_TEST_DRIVER, "--headless", "--content", sourcePath("tests/content/broken"), "--steps", "1"});
    EXPECT_EQ(r.exitCode, 3);
    // The indexes in the path count from 0, so this is the speed of the first component of the
    // second object.
    EXPECT_THAT(r.err, HasSubstr("scenes/Main.json at /objects/1/components/0/speed"));
}

TEST(DriverTest, BadArgumentsExitWithTwo) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--size", "big"},
                                          {"--ai-vs-ai", "0,12"},
                                          {"--weapons", "1"},
                                          {"--frobnicate"},
                                          {"--scene", "Nowhere"}}) {
        // No script is passed, so the argument under test is the one thing that can cause the exit
        // code.
        auto r = drive("", args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.err;
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
}  // namespace rc::test

namespace rc::test {
namespace {

// Taps land on the collider's centre through the camera; raw touches are screen pixels.
TEST(DriverTest, TapsAndTouchesReachTheObjectUnderThem) {
    // The left button is tapped by name and the other by tag; the raw touch needs a "began" and an
    // "ended" to make one hit.
    std::string script = R"({"at": 1, "tap": "Left button"}
{"at": 3, "tap": {"tag": "Player2"}}
{"at": 5, "touch": {"finger": 0, "phase": "began", "x": 928, "y": 288}}
{"at": 6, "touch": {"finger": 0, "phase": "ended", "x": 928, "y": 288}}
{"at": 8, "dump": ["Left button:TouchProbe.hits", "Right button:TouchProbe.hits"]}
)";
    auto r = runProcess({RC_TEST_DRIVER, "--headless", "--content", sourcePath("tests/content/touch"),
                         "--script", writeTempFile("taps.jsonl", script), "--steps", "9"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto out = json::parse(r.out);
    // 1280x720 and a camera 10 units tall: (4, -1) is at pixel (928, 288).
    EXPECT_EQ(out["values"]["Left button:TouchProbe.hits"], 1);
    // 720 pixels for 10 units make 72 per unit. From the screen centre (640, 360), x is 640 + 4 *
    // 72 = 928 and y is 360 - 72 = 288, counted from the bottom. The touch therefore adds a second
    // hit to the one from the tag tap.
    EXPECT_EQ(out["values"]["Right button:TouchProbe.hits"], 2);
}

}  // namespace
}  // namespace rc::test
