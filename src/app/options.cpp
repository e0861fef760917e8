/*
 * Turns argv into an Options value. CLI11 matches the flags, but the seed, step counts and pairs
 * are first taken as text, which wholeNumber and parsePair then check, so a bad one gets a message
 * naming its flag and the accepted range. A returned string means print it and stop, with helpOnly
 * telling help and version text from errors; nullopt means the run can go on. After an error the
 * Options may be partly filled.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <string_view>

namespace rc {

namespace {
// Digits only: no sign, no exponent, no fraction, and nothing that wraps round.
template <class T>
bool wholeNumber(std::string_view s, T& out) {
    // The digit test is needed because from_chars accepts a leading minus for signed types.
    // from_chars in turn reports overflow, so 99999999999 does not fit an int and is refused.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "7,7" or "1280x720" style pairs, each part in [lo, hi].
bool parsePair(std::string_view s, char separator, int lo, int hi, std::pair<int, int>& out) {
    // The split is at the first separator: "1x2x3" leaves "2x3" as the second part, which
    // wholeNumber refuses, as it does the empty part of "7,". `out` changes only on success.
    size_t at = s.find(separator);
    int a = 0, b = 0;
    if (at == std::string_view::npos || !wholeNumber(s.substr(0, at), a) || !wholeNumber(s.substr(at + 1), b))
        return false;
    if (a < lo || a > hi || b < lo || b > hi) return false;
    out = {a, b};
    return true;
}
}  // namespace

std::optional<std::string> parseOptions(int argc, char** argv, Options& o, bool& helpOnly) {
    helpOnly = false;
    // Answered before the parser sees it, so the help text stays as other tools read it.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version") {
            helpOnly = true;
            return std::string("ragclash ") + RC_VERSION + "\n";
        }
    CLI::App app{"Ragclash: two stick-figure ragdolls duel with thirty weapons."};
    std::string size, ai, weapons, healthBars, seed, steps, at;
    app.add_flag("--headless", o.headless, "No window and no sound device; one frame per physics step");
    app.add_option("--seed", seed, "Seed of the random source (0 to 2^64-1)");
    app.add_option("--content", o.content, "Content folder");
    app.add_option("--scene", o.scene, "First scene, by name or index");
    app.add_option("--steps", steps, "Stop after N physics steps");
    app.add_option("--script", o.script, "Input script (JSON Lines)");
    app.add_option("--dump", o.dump, "Where dumps go (- for stdout)");
    app.add_option("--prefs", o.prefs, "Preferences file");
    app.add_option("--lang", o.lang, "Device language as the platform names it (English, German, ...)");
    app.add_option("--size", size, "Screen size WxH in pixels");
    // needs() makes --screenshot without --at a parse error.
    app.add_option("--screenshot", o.screenshot, "Draw one frame into this PNG file")
        ->needs(app.add_option("--at", at, "Physics step after which the screenshot is drawn"));
    app.add_flag("--no-ads", o.noAds, "Adverts never have anything to show");
    app.add_option("--ai-vs-ai", ai, "Both fighters computer-driven: LEFT_LEVEL,RIGHT_LEVEL (1-9)");
    app.add_option("--weapons", weapons, "Weapon indexes LEFT,RIGHT (0-30)");
    app.add_option("--arena", o.arena, "Arena index (0-31)")->check(CLI::Range(0, 31));
    app.add_option("--health-bars", healthBars, "on or off")->check(CLI::IsMember({"on", "off"}));
    // CallForHelp derives from ParseError, so its handler must stay first; otherwise a request for
    // help would be reported as a bad command line.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        helpOnly = true;
        return app.help();

    } catch (const CLI::ParseError& e) {
        return std::string(e.what());
    }
    // Counting the flag, not comparing values, keeps an explicit --seed 1 distinct from the
    // default of 1.
    o.seedGiven = app.count("--seed") > 0;
    if (o.seedGiven && !wholeNumber(seed, o.seed))
        return fmt::format("--seed: expected a whole number from 0 to 18446744073709551615, got '{}'", seed);
    // Headless keeps its fixed seed for reproducible dumps; a window run picks new "Random" choices.
    if (!o.seedGiven && !o.headless)
        o.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    if (app.count("--steps")) {
        // Parsed into a local so o.steps stays empty unless the value is good; 0 is valid and
        // stops a headless run before its first step.
        long n = 0;
        if (!wholeNumber(steps, n))
            return fmt::format("--steps: expected a whole number of steps, 0 or more, got '{}'", steps);
        o.steps = n;
    }
    if (app.count("--at") && !wholeNumber(at, o.screenshotAt))
        return fmt::format("--at: expected a whole number of steps, 0 or more, got '{}'", at);
    o.sceneGiven = app.count("--scene") > 0;
    if (app.count("--size")) {
        std::pair<int, int> p;
        if (!parsePair(size, 'x', 16, 16384, p))
            return fmt::format("--size: expected WxH from 16x16 to 16384x16384 such as 1280x720, got '{}'",
                               size);
        o.width = p.first;
        o.height = p.second;
    }
    if (app.count("--ai-vs-ai")) {
        std::pair<int, int> p;
        if (!parsePair(ai, ',', 1, 9, p))
            return fmt::format("--ai-vs-ai: expected two levels 1-9 such as 7,7, got '{}'", ai);
        o.aiVsAi = p;
    }
    if (app.count("--weapons")) {
        std::pair<int, int> p;
        if (!parsePair(weapons, ',', 0, 30, p))
            return fmt::format("--weapons: expected two weapon indexes 0-30 such as 1,1, got '{}'", weapons);
        o.weapons = p;
    }
    // The parser lets through just on and off, so empty text means the flag was left out;
    // o.healthBars then stays unset, which differs from an explicit off.
    if (!healthBars.empty()) o.healthBars = healthBars == "on";
    return std::nullopt;
}

}  // namespace rc
