// The real home scene driven headless through its buttons, as a player (or an outside check) would.
#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game_state/WeaponCaptions.h"
#include "match/built_weapons.h"
#include "match/weapon_index.h"
#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::HasSubstr;

// Start of a dump or set path, written object:component.field; GM + "map" gives
// "GameManager:GameManager.map".
const std::string GM = "GameManager:GameManager.";

// The last weapon that exists so far: stepping down from Random lands on it.
constexpr int kLastBuilt = weapon_index::kBuilt.back();
// Weapon numbers count from 1 because 0 means Random, while rows() counts from 0, hence the minus
// one.
std::string lastBuiltLabel() { return weapon_index::rows()[kLastBuilt - 1].label; }
// The menu's sprite of that weapon, named after its caption ("Circular Saw" -> "circular_saw").
std::string lastBuiltSprite() {
    // The inner cast to unsigned char is needed because std::tolower is undefined for negative
    // char values.
    std::string name = lastBuiltLabel();
    for (char& ch : name)
        ch = ch == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return "Player Gauche/ArmeBleu " + name + ":SpriteRenderer.enabled";
}

// Holds one run of the game. at() gives a null value for a step without a dump, and indexing that
// by path throws, so a missing dump fails the test. Ask only for paths that the dump named:
// operator[] on a const json object requires the key to exist.
struct Outcome {
    ProcessResult process;
    std::map<long, json> dumps;  // values by step
    const json& at(long step) const {
        static const json none;
        auto it = dumps.find(step);
        return it == dumps.end() ? none : it->second;
    }
};

// Runs the game as a child process on the "Menu" scene, with the script passed as a file, and
// turns its standard output into dumps. A non-empty output line has to be a JSON object with "at"
// and "values", since parsing throws on other text. A second dump for the same step would replace
// the first, so give each dump its own step.
Outcome drive(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        RC_EXE,    "--headless", "--content", sourcePath("content"),
        "--scene", "Menu",       "--script",  writeTempFile("menu_script.jsonl", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome r;
    r.process = runProcess(args);
    std::stringstream ss(r.process.out);
    for (std::string line; std::getline(ss, line);)
        if (!line.empty()) {
            json j = json::parse(line);
            r.dumps[j["at"].get<long>()] = j["values"];
        }
    return r;
}

// Each helper returns one command as a JSON line, and a script is simply these lines joined. The
// nested braces become an object because each inner list is a pair starting with a string:
// tapTag(4, "Player1") gives at 4 and tap {"tag": "Player1"}.
std::string tap(long at, const std::string& name) { return json{{"at", at}, {"tap", name}}.dump() + "\n"; }
std::string tapTag(long at, const std::string& tag) {
    return json{{"at", at}, {"tap", {{"tag", tag}}}}.dump() + "\n";
}
std::string dump(long at, const std::vector<std::string>& paths) {
    return json{{"at", at}, {"dump", paths}}.dump() + "\n";
}
// Writes a field directly, bypassing the buttons, so a test can begin at a limit without tapping
// its way there.
std::string set(long at, const std::string& path, const json& value) {
    return json{{"at", at}, {"set", {{"path", path}, {"value", value}}}}.dump() + "\n";
}

// A log entry is an array with the level first and the text second. The whole text has to match,
// not just a part of it.
bool loggedText(const json& log, const std::string& text) {
    for (auto& line : log)
        if (line[1] == text) return true;
    return false;
}

// One tap per button is enough to follow each value: blue steps down from 0 to the last built
// weapon, red steps up from 0 to 1 ("Sword"), and the arena ends at 22. The dump at 16 comes two
// steps after the last tap and reads both the record and what the refresh drew from it.
TEST(MenuSceneTest, ModeButtonsOpenTheCustomisationScreenAndTheRefreshDrawsIt) {
    std::string s = dump(3, {GM + "CharCustomize", "Titre/Title.activeInHierarchy",
                             "Player Gauche/Header Gauche.activeInHierarchy", "Home.active"});
    s += tapTag(4, "Player1");
    s += tap(8, "WeaponBlue-");
    s += tap(10, "WeaponRed+");
    s += tap(12, "map+");
    s += tap(14, "AiLevel");
    s += dump(16, {GM + "CharCustomize",
                   GM + "OnePlayer",
                   GM + "weaponB",
                   GM + "weaponR",
                   GM + "map",
                   GM + "AiLevel",
                   "Titre/Title.activeInHierarchy",
                   "Player Gauche/Header Gauche.activeInHierarchy",
                   "Player Droite/Text Player2.activeInHierarchy",
                   "Home.active",
                   "Text B weapon:TextLabel.text",
                   "Text B weapon:TextLabel.fontSize",
                   "Text B weapon:TextLabel.color",
                   "Text R weapon:TextLabel.text",
                   "Text Player2:TextLabel.text",
                   lastBuiltSprite(),
                   "Player Gauche/ArmeBleu random:SpriteRenderer.enabled",
                   "Player Droite/ArmeRouge sword:SpriteRenderer.enabled",
                   "Centre Go/Arena 22.activeInHierarchy",
                   "Centre Go/Arena 21.activeInHierarchy",
                   "Righty.active",
                   "AiLevel:SpriteRenderer.enabled"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    const json& before = r.at(3);
    EXPECT_EQ(before[GM + "CharCustomize"], false);
    EXPECT_EQ(before["Titre/Title.activeInHierarchy"], true);
    EXPECT_EQ(before["Player Gauche/Header Gauche.activeInHierarchy"], false);
    // A hidden object asked for by its bare name comes back as null, while one asked for through
    // its parent, like the header above, comes back as false. The checks in these tests depend on
    // which form the dump used.
    EXPECT_TRUE(before["Home.active"].is_null()) << "the home button is hidden on the title screen";

    const json& v = r.at(16);
    EXPECT_EQ(v[GM + "CharCustomize"], true);
    EXPECT_EQ(v[GM + "OnePlayer"], true);
    EXPECT_EQ(v[GM + "weaponB"], kLastBuilt) << "0 steps down to the last weapon that exists";
    EXPECT_EQ(v[GM + "weaponR"], 1);
    EXPECT_EQ(v[GM + "map"], 22);
    EXPECT_EQ(v[GM + "AiLevel"], 4);
    EXPECT_EQ(v["Titre/Title.activeInHierarchy"], false);
    EXPECT_EQ(v["Player Gauche/Header Gauche.activeInHierarchy"], true);
    EXPECT_EQ(v["Player Droite/Text Player2.activeInHierarchy"], true);
    EXPECT_EQ(v["Home.active"], true);
    EXPECT_EQ(v["Text B weapon:TextLabel.text"], lastBuiltLabel());
    // A long caption is set smaller; the others keep the label's own 29.
    auto caption = WeaponCaptions::of(kLastBuilt);
    EXPECT_EQ(v["Text B weapon:TextLabel.fontSize"],
              caption && caption->fontSize > 0 ? caption->fontSize : 29);
    EXPECT_EQ(v["Text B weapon:TextLabel.color"], json::array({1, 1, 1, 1}));
    EXPECT_EQ(v["Text R weapon:TextLabel.text"], "Sword");
    // This caption joins two results of the taps: one player was chosen, so the right side is the
    // computer, and its level is now 4.
    EXPECT_EQ(v["Text Player2:TextLabel.text"], "AI Lv4");
    EXPECT_EQ(v[lastBuiltSprite()], true);
    EXPECT_EQ(v["Player Gauche/ArmeBleu random:SpriteRenderer.enabled"], false);
    EXPECT_EQ(v["Player Droite/ArmeRouge sword:SpriteRenderer.enabled"], true);
    EXPECT_EQ(v["Centre Go/Arena 22.activeInHierarchy"], true);
    EXPECT_EQ(v["Centre Go/Arena 21.activeInHierarchy"], false);
    EXPECT_EQ(v["Righty.active"], true) << "one right-handed player steers with the right stick";
    EXPECT_EQ(v["AiLevel:SpriteRenderer.enabled"], true);
}

// The field is set to `from`, the button is tapped once, and the field must then read `to`.
struct WrapCase {
    const char* button;
    const char* field;
    int from, to;
};

// All cases share one run of the game, four steps apart: case n sets and taps at 6 + 4n and dumps
// at 8 + 4n. The last one, "AiLevel" with n = 8, taps at 38 and is read at 40. The tap at step 2
// opens the customisation screen first, because the step buttons belong to it.
TEST(MenuSceneTest, StepButtonsWrapAround) {
    std::string s = tapTag(2, "Player1");
    long at = 6;
    // Arenas wrap between 0 and 31, accessories between 0 and 28, skins between 0 and 14. The
    // computer level is the odd one: from 9 it returns to 1, not 0.
    const std::vector<WrapCase> cases = {
        {"map+", "map", 31, 0},
        {"map-", "map", 0, 31},
        {"WeaponBlue+", "weaponB", 30, 0},
        {"WeaponRed-", "weaponR", 0, kLastBuilt},  // only weapons that exist
        {"accessB-", "AccesorieB", 0, 28},
        {"accessR+", "AccesorieR", 28, 0},
        {"skinB+", "player1Skin", 14, 0},
        {"skinY-", "player2Skin", 0, 14},
        {"AiLevel", "AiLevel", 9, 1},
    };
    for (const WrapCase& c : cases) {
        // The set line has to stand before the tap of the same step, so that the tap starts from
        // the chosen value.
        s += set(at, GM + c.field, c.from);
        s += tap(at, c.button);
        s += dump(at + 2, {GM + c.field});
        at += 4;
    }
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    // The step counter starts again at 6 and must advance exactly as in the loop that wrote the
    // script; change one and the other has to follow.
    at = 6;
    for (const WrapCase& c : cases) {
        EXPECT_EQ(r.at(at + 2)[GM + c.field], c.to) << c.button << " from " << c.from;
        at += 4;
    }
}

// The accessory steps down from 0 and wraps to 28, which is locked, so Go at 20 leaves the timer
// at 0. Stepping up at 24 wraps back to 0, and Go at 28 is accepted. The timer reads 30 at step
// 29, and the fight is loaded at 58, which is 29 steps on.
TEST(MenuSceneTest, GoIsRefusedWithALockedAccessoryAndOtherwiseLoadsTheFightTwentyNineStepsLater) {
    std::string s = tapTag(2, "Player2");
    s += tap(6, "accessR-");  // accessory 28 is locked at first
    s += tap(20, "Go");
    s += dump(22, {GM + "TransitionTimerFight", GM + "CharCustomize", "VerrouRouge.active", "scene",
                   "Locked notice:TextLabel.text"});
    s += tap(24, "accessR+");
    // Both counters are made non-zero before the fight starts, so reading 0 in the new scene
    // proves that they were reset.
    s += set(26, GM + "GaucheVictory", 4);
    s += set(26, GM + "nombreParty", 2);
    s += tap(28, "Go");
    s += dump(29, {GM + "TransitionTimerFight", GM + "CharCustomize"});
    // The dumps at 57 and 58 enclose the change of scene, so loading one step early or late fails
    // the test.
    s += dump(57, {"scene"});
    s +=
        dump(58, {"scene", GM + "GaucheVictory", GM + "nombreParty", GM + "AccesorieR", "count:GameManager"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(22)[GM + "TransitionTimerFight"], 0);
    EXPECT_EQ(r.at(22)[GM + "CharCustomize"], true);
    EXPECT_EQ(r.at(22)["VerrouRouge.active"], true) << "the padlock shows over the locked accessory";
    EXPECT_THAT(r.at(22)["Locked notice:TextLabel.text"].get<std::string>(), HasSubstr("locked"))
        << "and the screen says why FIGHT! refused";
    EXPECT_EQ(r.at(29)[GM + "TransitionTimerFight"], 30);
    EXPECT_EQ(r.at(29)[GM + "CharCustomize"], false);
    EXPECT_EQ(r.at(57)["scene"], "Menu");
    const json& fight = r.at(58);
    EXPECT_EQ(fight["scene"], "duel");
    EXPECT_EQ(fight[GM + "GaucheVictory"], 0);
    EXPECT_EQ(fight[GM + "nombreParty"], 0);
    EXPECT_EQ(fight[GM + "AccesorieR"], 0) << "the record goes along";
    EXPECT_EQ(fight["count:GameManager"], 1);
}

// After the tap at 10 the timer reads 10 at step 11, the old screen is still up at 19, and the
// scene is back at 20, nine steps after 11. The scene is called "Menu" before and after, so the
// reload is recognised by the title being visible again.
TEST(MenuSceneTest, TheHomeButtonReloadsTheHomeSceneNineStepsLaterKeepingTheChoices) {
    std::string s = tapTag(2, "Player1");
    s += tap(6, "WeaponBlue+");
    s += tapTag(10, "home");
    s += dump(11, {GM + "TransitionTimerHome", GM + "CharCustomize", "Home.active"});
    s += dump(19, {"Titre/Title.activeInHierarchy", "Player Gauche/Header Gauche.activeInHierarchy"});
    s += dump(20, {"scene", GM + "weaponB", GM + "CharCustomize", "Titre/Title.activeInHierarchy",
                   "Player Gauche/Header Gauche.activeInHierarchy", "Home.active"});
    // The reloaded scene brings its own GameManager, so the counts are read one step after the
    // reload, when just the first record may remain.
    s += dump(21, {"count:GameManager", "count:AdsManager", GM + "TransitionTimerHome"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(11)[GM + "TransitionTimerHome"], 10);
    EXPECT_EQ(r.at(11)[GM + "CharCustomize"], false);
    EXPECT_TRUE(r.at(11)["Home.active"].is_null());
    EXPECT_EQ(r.at(19)["Titre/Title.activeInHierarchy"], false) << "not reloaded yet";
    const json& home = r.at(20);
    EXPECT_EQ(home["scene"], "Menu");
    EXPECT_EQ(home["Titre/Title.activeInHierarchy"], true) << "reloaded on the ninth step";
    EXPECT_EQ(home["Player Gauche/Header Gauche.activeInHierarchy"], false);
    EXPECT_EQ(home[GM + "weaponB"], 1) << "the first record keeps the choices";
    EXPECT_TRUE(home["Home.active"].is_null());
    EXPECT_EQ(r.at(21)["count:GameManager"], 1) << "the copy of the reloaded scene is gone";
    EXPECT_EQ(r.at(21)["count:AdsManager"], 1);
    EXPECT_EQ(r.at(21)[GM + "TransitionTimerHome"], 0);
}

// Follows the consent card through a first answer and a change of mind. Accepting stores both Eu
// and PersoAd as 1 and brings up the privacy button. That button opens the card again, and
// refusing then sets PersoAd to 0 while Eu stays 1, since Eu records that the question was
// answered.
TEST(MenuSceneTest, AGermanDeviceIsAskedForConsentAndTheAnswerIsStored) {
    const std::string prefs = writeTempFile("menu_consent_prefs.json", "");
    // writeTempFile is used here for its path; the empty file is deleted so that the game starts
    // with no stored preferences at all.
    std::remove(prefs.c_str());
    std::string s = dump(2, {"Gdp/Gdp Card.activeInHierarchy", "prefs:Eu", "PrivacyButton.active",
                             "Gdp/Gdp Title:TextLabel.text", "Gdp/AcceptGDPR/Label:TextLabel.text"});
    s += tap(3, "AcceptGDPR");
    s += dump(6, {"Gdp/Gdp Card.activeInHierarchy", "prefs:Eu", "prefs:PersoAd", "PrivacyButton.active"});
    s += tap(7, "PrivacyButton");
    s += dump(9, {"Gdp/Gdp Card.activeInHierarchy", "log"});
    s += tap(10, "RefuseGDPR");
    s += dump(12, {"prefs:Eu", "prefs:PersoAd", "Gdp/Gdp Card.activeInHierarchy"});
    Outcome r = drive(s, {"--lang", "German", "--prefs", prefs});
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(2)["Gdp/Gdp Card.activeInHierarchy"], true);
    EXPECT_EQ(r.at(2)["Gdp/Gdp Title:TextLabel.text"], "Personalisierte Werbung?");
    EXPECT_EQ(r.at(2)["Gdp/AcceptGDPR/Label:TextLabel.text"], "Ja, gern");
    EXPECT_TRUE(r.at(2)["prefs:Eu"].is_null());
    EXPECT_TRUE(r.at(2)["PrivacyButton.active"].is_null());
    EXPECT_EQ(r.at(6)["Gdp/Gdp Card.activeInHierarchy"], false);
    EXPECT_EQ(r.at(6)["prefs:Eu"], 1);
    EXPECT_EQ(r.at(6)["prefs:PersoAd"], 1);
    EXPECT_EQ(r.at(6)["PrivacyButton.active"], true);
    EXPECT_EQ(r.at(9)["Gdp/Gdp Card.activeInHierarchy"], true);
    EXPECT_TRUE(loggedText(r.at(9)["log"], "Privacy Police"));
    EXPECT_EQ(r.at(12)["prefs:PersoAd"], 0);
    EXPECT_EQ(r.at(12)["prefs:Eu"], 1);

    // The game has exited by now, so reading the file shows that the last answer reached the disk
    // and not only the running game. Whole-number preferences sit under "int".
    std::ifstream in(prefs);
    json stored = json::parse(in);
    EXPECT_EQ(stored["int"]["Eu"], 1);
    EXPECT_EQ(stored["int"]["PersoAd"], 0);

    // Started again, the answer stands: no question, the privacy button is there.
    Outcome again = drive(dump(3, {"Gdp/Gdp Card.activeInHierarchy", "PrivacyButton.active"}),
                          {"--lang", "German", "--prefs", prefs});
    EXPECT_EQ(again.at(3)["Gdp/Gdp Card.activeInHierarchy"], false);
    EXPECT_EQ(again.at(3)["PrivacyButton.active"], true);
    std::remove(prefs.c_str());
}

// Each of the three taps under the card would change one probed value if it got through:
// CharCustomize for "Player1", the popup for "Rate us" and Volume for "son". The dumps at 2 and 9
// are therefore compared whole.
TEST(MenuSceneTest, WhileTheConsentCardIsUpOnlyItsButtonsAnswer) {
    const std::vector<std::string> probe = {GM + "CharCustomize", GM + "Volume",
                                            "Titre/Rating Canvas/Rate Popup.active",
                                            "Gdp/Gdp Card.activeInHierarchy"};
    std::string s = dump(2, probe);
    s += tapTag(3, "Player1");  // lands on the card's text
    s += tap(5, "Rate us");
    s += tapTag(7, "son");
    s += dump(9, probe);
    s += tap(10, "AcceptGDPR");
    // Repeats the tap that was swallowed at step 3. Without it the test would also pass if the
    // button did not work at all.
    s += tapTag(13, "Player1");
    s += dump(16, probe);
    Outcome r = drive(s, {"--lang", "German"});
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(9), r.at(2)) << "nothing under the card answered";
    EXPECT_EQ(r.at(9)["Gdp/Gdp Card.activeInHierarchy"], true);
    EXPECT_EQ(r.at(16)["Gdp/Gdp Card.activeInHierarchy"], false);
    EXPECT_EQ(r.at(16)[GM + "CharCustomize"], true) << "the same tap works once the card is answered";
}

// "Weaponize" is tapped from the customisation screen, and by step 90 the menu has to be back with
// that screen open. This differs from the home button, which returns to the title with the panels
// hidden.
TEST(MenuSceneTest, ReloadMenuComesBackToTheCustomisationPanelsQuietly) {
    std::string s = tapTag(2, "Player1");
    s += tap(20, "Weaponize");
    s += dump(21, {"log"});
    s += dump(90, {"scene", GM + "CharCustomize", "Centre Go.activeInHierarchy",
                   "Player Gauche.activeInHierarchy", "Bouton Selection.activeInHierarchy", "log"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    const json& after = r.at(90);
    EXPECT_EQ(after["scene"], "Menu");
    EXPECT_EQ(after[GM + "CharCustomize"], true);
    EXPECT_EQ(after["Centre Go.activeInHierarchy"], true);
    EXPECT_EQ(after["Player Gauche.activeInHierarchy"], true);
    EXPECT_TRUE(after["Bouton Selection.activeInHierarchy"].is_null()) << "the title's buttons stay away";
    // A warning anywhere in this log fails the test, and its text is printed to show which one it
    // was.
    for (auto& line : after["log"]) EXPECT_NE(line[0], "warning") << line[1];
}

// The counterpart of the German run: no card and no privacy button appear, and Eu stays null, so
// no answer was stored on the player's behalf.
TEST(MenuSceneTest, AnEnglishDeviceIsNeverAsked) {
    Outcome r = drive(
        dump(5, {"Gdp/Gdp Card.activeInHierarchy", "PrivacyButton.active", "prefs:Eu", GM + "IsEuropean"}),
        {"--lang", "English"});
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(5)["Gdp/Gdp Card.activeInHierarchy"], false);
    EXPECT_TRUE(r.at(5)["PrivacyButton.active"].is_null());
    EXPECT_TRUE(r.at(5)["prefs:Eu"].is_null());
    EXPECT_EQ(r.at(5)[GM + "IsEuropean"], false);
}

// The text breaks off in the middle of a key, so it cannot be parsed as JSON. The game must still
// start with its default values, log a warning, keep the bad file under a ".corrupt" name and go
// on answering taps.
TEST(MenuSceneTest, ACorruptPreferencesFileGivesTheDefaultsAndAWarning) {
    const std::string prefs =
        writeTempFile("menu_corrupt_prefs.json", "{\"format\": \"ragclash-prefs\", \"int\": {\"sk");
    // A ".corrupt" file left by an earlier run would satisfy the check at the end, so it is
    // removed first.
    std::remove((prefs + ".corrupt").c_str());
    Outcome r =
        drive(dump(2, {GM + "SkinNumber", GM + "ScoreSurvival", GM + "map", GM + "ResetMenuScreen", "log"}) +
                  tapTag(3, "Player1") + dump(6, {GM + "CharCustomize"}),
              {"--prefs", prefs});
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    const json& v = r.at(2);
    EXPECT_EQ(v[GM + "SkinNumber"], 1);
    EXPECT_EQ(v[GM + "ScoreSurvival"], 0);
    EXPECT_EQ(v[GM + "map"], 21);
    EXPECT_EQ(v[GM + "ResetMenuScreen"], true);
    bool warned = false;
    // One warning of whatever wording is enough; the full log is printed when there is none.
    for (auto& line : v["log"]) warned = warned || line[0] == "warning";
    EXPECT_TRUE(warned) << v["log"].dump();
    EXPECT_EQ(r.at(6)[GM + "CharCustomize"], true) << "the game goes on";
    EXPECT_TRUE(std::ifstream(prefs + ".corrupt").good()) << "the bad file is set aside";
    std::remove(prefs.c_str());
    std::remove((prefs + ".corrupt").c_str());
}

// "Fight" opens survival for one player, with the health bar on, the right panel hidden and arena
// -1 shown. "AddPlayer" works as a switch: the first tap sets TwoPlayerSurvival, clears OnePlayer
// and brings in the right panel, and the second tap undoes all three.
TEST(MenuSceneTest, SurvivalWithASecondPlayer) {
    std::string s = tap(2, "Fight");
    s += dump(5, {GM + "Survival", GM + "OnePlayer", GM + "HealthBar",
                  "Player Droite/Text Player2.activeInHierarchy", "Centre Go/Arena -1.activeInHierarchy",
                  "AddPlayer.active"});
    s += tap(6, "map+");
    s += tap(8, "AddPlayer");
    s += dump(11, {GM + "map", GM + "TwoPlayerSurvival", GM + "OnePlayer",
                   "Player Droite/Text Player2.activeInHierarchy", "Coop tick.active",
                   "Text Player2:TextLabel.text"});
    s += tap(12, "AddPlayer");
    s += dump(14,
              {GM + "TwoPlayerSurvival", GM + "OnePlayer", "Player Droite/Text Player2.activeInHierarchy"});
    s += tapTag(15, "home");
    // Read one step after the home tap: Survival is already cleared while the timer still stands
    // at 10, so the mode ends before the scene is reloaded.
    s += dump(16, {GM + "Survival", GM + "TransitionTimerHome"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(5)[GM + "Survival"], true);
    EXPECT_EQ(r.at(5)[GM + "OnePlayer"], true);
    EXPECT_EQ(r.at(5)[GM + "HealthBar"], true);
    EXPECT_EQ(r.at(5)["Player Droite/Text Player2.activeInHierarchy"], false);
    EXPECT_EQ(r.at(5)["Centre Go/Arena -1.activeInHierarchy"], true);
    EXPECT_EQ(r.at(5)["AddPlayer.active"], true);
    EXPECT_EQ(r.at(11)[GM + "map"], 21) << "no arena choice in survival";
    EXPECT_EQ(r.at(11)[GM + "TwoPlayerSurvival"], true);
    EXPECT_EQ(r.at(11)[GM + "OnePlayer"], false);
    EXPECT_EQ(r.at(11)["Player Droite/Text Player2.activeInHierarchy"], true);
    EXPECT_EQ(r.at(11)["Coop tick.active"], true);
    EXPECT_EQ(r.at(11)["Text Player2:TextLabel.text"], "Player 2");
    EXPECT_EQ(r.at(14)[GM + "TwoPlayerSurvival"], false);
    EXPECT_EQ(r.at(14)[GM + "OnePlayer"], true);
    EXPECT_EQ(r.at(14)["Player Droite/Text Player2.activeInHierarchy"], false);
    EXPECT_EQ(r.at(16)[GM + "Survival"], false);
    EXPECT_EQ(r.at(16)[GM + "TransitionTimerHome"], 10);
}

// Five options are switched one after another and read together at step 16, so this also shows
// that no tap undoes an earlier one. The hand hints stay hidden although LeftUser is now true,
// because they are meant for a single player.
TEST(MenuSceneTest, OptionButtonsAndTheirIndicators) {
    std::string s = tapTag(2, "Player2");
    s += tap(5, "Coeur2");
    s += tap(7, "randomSame Button");
    s += tap(9, "Outline Bleu");
    s += tap(11, "Left Handed Option");
    s += tapTag(13, "son");
    s += dump(16, {GM + "HealthBar", GM + "RandomSameWeapon", GM + "Outline1", GM + "LeftUser", GM + "Volume",
                   "Vie On.active", "randomSame On.active",
                   "Player Gauche/Outline Bleu/Outline Bleu:SpriteRenderer.enabled",
                   "Player Gauche/Outline Bleu/Outline Bleu:SpriteRenderer.color", "Lefty.active",
                   "Righty.active", "SoundStop.active", "log"});
    // The second tap on the same button brings Volume from 0 back to 1 and hides the "SoundStop"
    // sign again.
    s += tapTag(17, "son");
    s += dump(18, {GM + "Volume", "SoundStop.active"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    const json& v = r.at(16);
    EXPECT_EQ(v[GM + "HealthBar"], true);
    EXPECT_EQ(v[GM + "RandomSameWeapon"], true);
    EXPECT_EQ(v[GM + "Outline1"], true);
    EXPECT_EQ(v[GM + "LeftUser"], true);
    EXPECT_EQ(v[GM + "Volume"], 0);
    EXPECT_EQ(v["Vie On.active"], true);
    EXPECT_EQ(v["randomSame On.active"], true) << "both sides are on Random";
    EXPECT_EQ(v["Player Gauche/Outline Bleu/Outline Bleu:SpriteRenderer.enabled"], true);
    EXPECT_EQ(v["Player Gauche/Outline Bleu/Outline Bleu:SpriteRenderer.color"], json::array({0, 0, 0, 1}));
    EXPECT_TRUE(v["Lefty.active"].is_null() && v["Righty.active"].is_null()) << "two players: no hint";
    EXPECT_EQ(v["SoundStop.active"], true);
    EXPECT_TRUE(loggedText(v["log"], "Son = 0"));
    EXPECT_EQ(r.at(18)[GM + "Volume"], 1);
    EXPECT_TRUE(r.at(18)["SoundStop.active"].is_null());
}

// While the popup is open isRate is true and the tap on "Player1" has no effect. Choosing the
// fifth star and confirming closes the popup, stores rate_us as 1 and removes the "Rate us"
// button. Opening the store is observed through the log line the game writes for the link.
TEST(MenuSceneTest, TheRatingPopupHoldsTheMenuAndFiveStarsOpenTheStore) {
    std::string s = tap(2, "Rate us");
    s += tapTag(4, "Player1");  // under the popup: ignored
    s += dump(6, {GM + "isRate", GM + "CharCustomize", "Rate Popup.active"});
    s += tap(7, "Star 5");
    s += tap(9, "Rate Button");
    s += dump(12, {GM + "isRate", "prefs:rate_us", "Rate us.active", "Rate Popup.active", "log"});
    Outcome r = drive(s);
    ASSERT_EQ(r.process.exitCode, 0) << r.process.err;
    EXPECT_EQ(r.at(6)[GM + "isRate"], true);
    EXPECT_EQ(r.at(6)[GM + "CharCustomize"], false);
    EXPECT_EQ(r.at(6)["Rate Popup.active"], true);
    EXPECT_EQ(r.at(12)[GM + "isRate"], false);
    EXPECT_EQ(r.at(12)["prefs:rate_us"], 1);
    EXPECT_TRUE(r.at(12)["Rate us.active"].is_null()) << "retired";
    EXPECT_TRUE(loggedText(r.at(12)["log"], "Open link: market://details?id=com.ragclash.game"));
}

}  // namespace
}  // namespace rc::test
