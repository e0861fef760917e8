#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace rc {

struct Options {
    bool headless = false;
    uint64_t seed = 1;  // a window run without --seed takes the clock
    bool seedGiven = false;
    std::string content;  // empty: the built-in content folder
    std::string scene = "0";
    bool sceneGiven = false;
    std::optional<long> steps;
    std::string script;
    std::string dump = "-";
    std::string prefs;
    std::string lang;
    int width = 1280, height = 720;
    std::string screenshot;
    long screenshotAt = 0;
    bool noAds = false;
    std::optional<std::pair<int, int>> aiVsAi;
    std::optional<std::pair<int, int>> weapons;
    std::optional<int> arena;
    std::optional<bool> healthBars;
};

// Parses argv; on a bad command line returns the message to print (exit code 2), or the help text
// with `helpOnly` set (exit code 0).
std::optional<std::string> parseOptions(int argc, char** argv, Options& out, bool& helpOnly);

}  // namespace rc
