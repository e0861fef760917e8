// Hostile scripts, content and command lines: each must end in its exit code and a short message
// naming what is wrong, never in a crash.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Wraps the inner text in that many brackets: nested(2) gives [[1]]. The text is built directly,
// so making it needs no recursion here.
std::string nested(int levels, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(levels), '[') + inner +
           std::string(static_cast<size_t>(levels), ']');
}

// wideArray(3) gives [0,1,2]. With 20000 entries the text is over 100,000 characters long while
// being one level deep.
std::string wideArray(int n) {
    std::string s = "[0";
    for (int i = 1; i < n; ++i) s += "," + std::to_string(i);
    return s + "]";
}

// A copy of the core test content with some files replaced.
std::string contentWith(const std::string& name, const std::map<std::string, std::string>& files) {
    // The process id keeps test processes that run at the same time apart, and the name keeps the
    // tests within one process apart.
    fs::path dir = fs::temp_directory_path() / ("rc_content_" + std::to_string(::getpid()) + "_" + name);
    // A folder left from an earlier case has to go first, because a plain recursive copy fails on
    // files that already exist.
    fs::remove_all(dir);
    fs::copy(sourcePath("tests/content/core"), dir, fs::copy_options::recursive);
    // Each temporary stream is closed at the end of its statement, so the text is on disk before
    // the driver is started. Binary mode writes the bytes unchanged.
    for (const auto& [rel, text] : files) std::ofstream(dir / rel, std::ios::binary) << text;
    return dir.string();
}

ProcessResult driveScript(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        RC_TEST_DRIVER, "--headless", "--content", sourcePath("tests/content/core"),
        "--scene",      "Main",       "--script",  writeTempFile("hostile.jsonl", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProcess(args);
}

// One case: the script, scene or project text to feed in, and a piece of the message that must
// appear on standard error.
struct Hostile {
    const char* name;
    std::string input;
    const char* message;
};

// The depth of 100000 is aimed at code that recurses once per level, and the wide array at
// messages that quote the value they reject.
TEST(HostileInput, ScriptValuesOfAnySizeOrDepthAreScriptErrors) {
    for (const Hostile& c : {
             Hostile{"deep set value",
                     R"({"at": 0, "set": {"path": "Board:Recorder.label", "value": )" + nested(100000) + "}}",
                     "nested deeper than"},
             Hostile{"deep unknown action", R"({"at": 0, "x": )" + nested(100000) + "}",
                     "nested deeper than"},
             Hostile{
                 "huge wrong value",
                 R"({"at": 0, "set": {"path": "Board:Recorder.label", "value": )" + wideArray(20000) + "}}",
                 "field 'label' must be a string, not [0, 1, 2"},
         }) {
        auto r = driveScript(c.input + "\n", {"--steps", "2"});
        EXPECT_EQ(r.exitCode, 2) << c.name << ": " << r.err.substr(0, 300);
        EXPECT_THAT(r.err, HasSubstr("line 1")) << c.name;
        // For the unknown action the depth is reported and not the action, so the nesting is
        // checked before the action is looked at.
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.name << ": " << r.err.substr(0, 300);
        // The wide array alone is over 100,000 characters, so staying below 400 means that the
        // message quotes just the beginning of it.
        EXPECT_LT(r.err.size(), 400u) << c.name;
    }
}

TEST(HostileInput, ContentValuesOfAnySizeOrDepthAreContentErrors) {
    // Puts the given text in as the speed of an otherwise ordinary scene, so the value is the one
    // thing wrong with it.
    auto scene = [](const std::string& speed) {
        return R"({"objects": [{"name": "Board", "components": [{"type": "Recorder", "speed": )" + speed +
               "}]}]}";
    };
    for (const Hostile& c : {
             Hostile{"deep field", scene(nested(100000)), "nested deeper than"},
             Hostile{"huge wrong field", scene(wideArray(20000)), "field 'speed' must be a number"},
             Hostile{"deep object",
                     R"({"objects": [{"name": "A", "children": )" + nested(100000, "{}") + "}]}",
                     "nested deeper than"},
         }) {
        auto r = runProcess({RC_TEST_DRIVER, "--headless", "--content",
                             contentWith("deep", {{"scenes/Main.json", c.input}}), "--scene", "Main",
                             "--steps", "1"});
        // Content errors end with 3 where the same values in a script end with 2.
        EXPECT_EQ(r.exitCode, 3) << c.name << ": " << r.err.substr(0, 300);
        EXPECT_THAT(r.err, HasSubstr("scenes/Main.json")) << c.name;
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.name << ": " << r.err.substr(0, 300);
        EXPECT_LT(r.err.size(), 400u) << c.name;
    }
}

TEST(HostileInput, HugeSizesMassesScalesAndPositionsFromScriptsAreRefused) {
    struct Case {
        const char* path;
        const char* value;
        const char* message;
    };
    std::string script;
    // The large values still fit in a float, whose limit is about 3.4e38, and 1e-30 is above zero.
    // They are refused for their size, not because they overflow or cannot be parsed. In the
    // polygon one point out of three is bad, and the message names it by its index from 0.
    std::vector<Case> cases = {
        {"#CircleCollider2D.radius", "1e30", "'radius' is 1e+30"},
        {"#BoxCollider2D.size", "[1e19, 1e19]", "'size' is (1e+19, 1e+19)"},
        {"#CapsuleCollider2D.size", "[1e30, 1e30]", "'size' is (1e+30, 1e+30)"},
        {"#PolygonCollider2D.points", "[[0, 0], [1e30, 0], [0, 1]]", "'points[1]' is (1e+30, 0)"},
        {"#Rigidbody2D.mass", "1e-30", "'mass' is 1e-30"},
        {"#HingeJoint2D.anchor", "[1e30, 1e30]", "'anchor' is (1e+30, 1e+30)"},
        {"Corps d.localScale", "[1e30, 1e30]", "'localScale' is (1e+30, 1e+30, 1)"},
        {"Corps d.position", "[1e30, 0]", "'position' is (1e+30, 0, 0)"},
    };
    for (const Case& c : cases) {
        // This starts the game itself with two computer-played fighters, since the paths address
        // objects of the duel. In the format text {{ and }} stand for single braces and the value
        // goes in without quotes, giving for example {"at": 5, "set": {"path":
        // "#Rigidbody2D.mass", "value": 1e-30}}.
        auto r = runProcess(
            {RC_EXE, "--headless", "--ai-vs-ai", "5,5", "--weapons", "1,1", "--steps", "20", "--script",
             writeTempFile("huge.jsonl", fmt::format(R"({{"at": 5, "set": {{"path": "{}", "value": {}}}}})",
                                                     c.path, c.value) +
                                             "\n")});
        // The run is limited to 20 steps and the action comes at step 5, so a value that was
        // accepted would let the game finish and show a different exit code.
        EXPECT_EQ(r.exitCode, 2) << c.path << ": " << r.err.substr(0, 300);
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.path;
    }
}

TEST(HostileInput, HugeSizesMassesScalesAndPositionsInContentAreContentErrors) {
    auto scene = [](const std::string& objectKeys, const std::string& components) {
        // The object keys follow the name directly, so a non-empty text has to bring its own
        // leading comma, as in the scale and position cases.
        return R"({"objects": [{"name": "Thing")" + objectKeys + R"(, "components": [)" + components + "]}]}";
    };
    for (const Hostile& c : {
             Hostile{"radius",
                     scene("", R"({"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 1e30})"),
                     "/objects/0/components/1: 'radius' is 1e+30"},
             Hostile{"box", scene("", R"({"type": "BoxCollider2D", "size": [1e19, 1e19]})"), "'size' is"},
             Hostile{"mass", scene("", R"({"type": "Rigidbody2D", "mass": 1e-30})"), "'mass' is 1e-30"},
             Hostile{"scale", scene(R"(, "scale": [1e30, 1e30])", R"({"type": "BoxCollider2D"})"),
                     "/objects/0/scale: 'scale' is"},
             Hostile{"position", scene(R"(, "position": [1e30, 0])", ""),
                     "/objects/0/position: 'position' is"},
         }) {
        // Each case rebuilds the same folder, which works because contentWith removes the old copy
        // first.
        auto r = runProcess({RC_TEST_DRIVER, "--headless", "--content",
                             contentWith("huge", {{"scenes/Main.json", c.input}}), "--scene", "Main",
                             "--steps", "3"});
        EXPECT_EQ(r.exitCode, 3) << c.name << ": " << r.err.substr(0, 300);
        // The path leads to the faulty part, counted from 0: /objects/0/components/1 is the
        // circle, as the body comes before it.
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.name << ": " << r.err;
    }
}

TEST(HostileInput, EveryProjectNumberIsChecked) {
    auto project = [](const std::string& setting) {
        // The two scenes stay valid in each case, so the setting that is added is what the driver
        // has to object to.
        return R"({"scenes": ["Main", "Other"], )" + setting + "}";
    };
    // 1e39 is an ordinary double but beyond the range of a float, where it would become infinite.
    // -1e5 fits easily and is still refused, so there is a limit on the size as well. The
    // remaining cases give a wrong type, a layer that is no whole number in range, or a layer name
    // that is no number.
    for (const Hostile& c : {
             Hostile{"infinite gravity", project(R"("gravity": [1e39, 0])"),
                     "project.json at /gravity/0: gravity"},
             Hostile{"huge gravity", project(R"("gravity": [0, -1e5])"),
                     "project.json at /gravity/1: gravity"},
             Hostile{"gravity text", project(R"("gravity": ["down", 0])"),
                     "project.json at /gravity/0: gravity (m/s²) must be a number"},
             Hostile{"huge step", project(R"("fixedDeltaTime": 1e39)"),
                     "project.json at /fixedDeltaTime: the physics step"},
             Hostile{"huge layer pair", project(R"("ignoreCollisions": [[1e30, 1]])"),
                     "project.json at /ignoreCollisions/0/0: layers are whole"},
             Hostile{"layer name", project(R"("layers": {"eight": "x"})"),
                     "project.json at /layers/eight: layers are 0 to 31"},
             Hostile{"scene number", project(R"("sortingLayers": [5])"),
                     "project.json at /sortingLayers/0: must be a string"},
         }) {
        auto r = runProcess({RC_TEST_DRIVER, "--headless", "--content",
                             contentWith("project", {{"project.json", c.input}}), "--steps", "1"});
        EXPECT_EQ(r.exitCode, 3) << c.name << ": " << r.err.substr(0, 300);
        // The path goes down to the single entry, such as /gravity/1 for the y part of gravity.
        EXPECT_THAT(r.err, HasSubstr(c.message)) << c.name << ": " << r.err;
    }
}

TEST(HostileInput, NumbersOnTheCommandLineNeverWrapOrRunForEver) {
    // Some values would look valid after wrapping: 4294967312 is 2^32 + 16 and would become a
    // width of 16, 4294967297 would become weapon 1, and 18446744073709551616 is 2^64 and would
    // become seed 0. Others have trailing characters, a sign, a fraction or an exponent, which a
    // lenient reader might accept in part.
    for (std::vector<std::string> args : {
             std::vector<std::string>{"--size", "4294967312x720"},
             {"--size", "1280x720x"},
             {"--size", "-1280x720"},
             {"--weapons", "4294967297,1"},
             {"--weapons", "1,+1"},
             {"--ai-vs-ai", "5,5,"},
             {"--seed", "-1"},
             {"--seed", "18446744073709551616"},
             {"--seed", "1e3"},
             {"--steps", "1e30"},
             {"--steps", "99999999999999999999"},
             {"--steps", "-5"},
             {"--screenshot", "/tmp/never.png", "--at", "1.5"},
         }) {
        std::vector<std::string> line{RC_TEST_DRIVER, "--headless", "--content",
                                      sourcePath("tests/content/core")};
        line.insert(line.end(), args.begin(), args.end());
        auto r = runProcess(line);
        // The last two entries are the faulty option and its value. For the four-part case this
        // picks --at and not --screenshot, whose path is not the problem.
        const std::string& option = args[args.size() - 2];
        EXPECT_EQ(r.exitCode, 2) << option << " " << args.back();
        EXPECT_THAT(r.err, HasSubstr(option + ": expected")) << r.err;
    }
    // The largest values still work.
    auto r = runProcess({RC_TEST_DRIVER, "--headless", "--content", sourcePath("tests/content/core"),
                         "--seed", "18446744073709551615", "--size", "16384x16", "--steps", "2"});
    // The seed is 2^64 - 1, one below the refused value above, and the height of 16 shows that so
    // small a size is accepted when it is really meant.
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(HostileInput, ScriptsThatCannotBeReadOrHideBytesAreRefused) {
    fs::path folder = fs::temp_directory_path() / ("rc_script_folder_" + std::to_string(::getpid()));
    // The folder is created but left empty, so one case names something that exists without being
    // a file and the other a file that does not exist.
    fs::create_directories(folder);
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {folder.string(), "it is a folder"},
             {(folder / "missing.jsonl").string(), "No such file"},
         }) {
        auto r = runProcess({RC_TEST_DRIVER, "--headless", "--content", sourcePath("tests/content/core"),
                             "--script", script, "--steps", "2"});
        EXPECT_EQ(r.exitCode, 2) << script;
        // The common beginning says what failed, and the second check looks for the reason, which
        // differs between the two cases.
        EXPECT_THAT(r.err, HasSubstr("cannot read the script")) << r.err;
        EXPECT_THAT(r.err, HasSubstr(message)) << r.err;
    }
    // The JSON reader stops at a NUL, so the action after it would silently vanish.
    auto r = driveScript(std::string("{\"at\": 0, \"dump\": [\"step\"]}\0{\"at\": 1, \"quit\": true}\n", 52),
                         {"--steps", "3"});
    // The length 52 is passed because a string built from a plain literal would end at the NUL.
    // The first action has 27 characters, so the NUL is at column 28; with the 23 characters of
    // the second action and the line end that makes 52.
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_THAT(r.err, HasSubstr("line 1: a NUL byte at column 28")) << r.err;
}

// A scene that breaks only when the game goes to it still ends the run as a content error.
TEST(HostileInput, AContentErrorAtALaterSceneLoadExitsWithThree) {
    // Main is untouched, so the run starts normally. The call at step 1 leads to Other, whose
    // object has a number for a name, and the remaining steps leave time for that scene to load.
    auto r = runProcess(
        {RC_TEST_DRIVER, "--headless", "--content",
         contentWith("later", {{"scenes/Other.json", R"({"objects": [{"name": 5}]})"}}), "--scene", "Main",
         "--script",
         writeTempFile("later.jsonl", R"({"at": 1, "call": {"path": "Keeper:KeepFirst", "method": "next"}})"
                                      "\n"),
         "--steps", "5"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    // The file named is the scene that failed and not the one the run started with.
    EXPECT_THAT(r.err, HasSubstr("content error: scenes/Other.json at /objects/0/name")) << r.err;
}

}  // namespace
}  // namespace rc::test
