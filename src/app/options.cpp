#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <string_view>

namespace rc {

namespace {
// "7,7" style pairs.
bool parsePair(const std::string& s, int lo, int hi, std::pair<int, int>& out) {
    int a = 0, b = 0;
    char extra = 0;
    if (std::sscanf(s.c_str(), "%d,%d%c", &a, &b, &extra) != 2) return false;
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
    std::string size, ai, weapons, healthBars;
    long steps = -1;
    app.add_flag("--headless", o.headless, "No window and no sound device; one frame per physics step");
    app.add_option("--seed", o.seed, "Seed of the random source");
    app.add_option("--content", o.content, "Content folder");
    app.add_option("--scene", o.scene, "First scene, by name or index");
    app.add_option("--steps", steps, "Stop after N physics steps")->check(CLI::NonNegativeNumber);
    app.add_option("--script", o.script, "Input script (JSON Lines)");
    app.add_option("--dump", o.dump, "Where dumps go (- for stdout)");
    app.add_option("--prefs", o.prefs, "Preferences file");
    app.add_option("--lang", o.lang, "Device language as the platform names it (English, German, ...)");
    app.add_option("--size", size, "Screen size WxH in pixels");
    app.add_option("--screenshot", o.screenshot, "Draw one frame into this PNG file")
        ->needs(app.add_option("--at", o.screenshotAt, "Physics step after which the screenshot is drawn")
                    ->check(CLI::NonNegativeNumber));
    app.add_flag("--no-ads", o.noAds, "Adverts never have anything to show");
    app.add_option("--ai-vs-ai", ai, "Both fighters computer-driven: LEFT_LEVEL,RIGHT_LEVEL (1-9)");
    app.add_option("--weapons", weapons, "Weapon indexes LEFT,RIGHT (0-30)");
    app.add_option("--arena", o.arena, "Arena index (0-31)")->check(CLI::Range(0, 31));
    app.add_option("--health-bars", healthBars, "on or off")->check(CLI::IsMember({"on", "off"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        helpOnly = true;
        return app.help();

    } catch (const CLI::ParseError& e) {
        return std::string(e.what());
    }
    if (steps >= 0) o.steps = steps;
    o.sceneGiven = app.count("--scene") > 0;
    if (!size.empty()) {
        int w = 0, h = 0;
        char extra = 0;
        if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 16 || h < 16 || w > 16384 ||
            h > 16384)
            return fmt::format("--size: expected WxH such as 1280x720, got '{}'", size);
        o.width = w;
        o.height = h;
    }
    if (!ai.empty()) {
        std::pair<int, int> p;
        if (!parsePair(ai, 1, 9, p))
            return fmt::format("--ai-vs-ai: expected two levels 1-9 such as 7,7, got '{}'", ai);
        o.aiVsAi = p;
    }
    if (!weapons.empty()) {
        std::pair<int, int> p;
        if (!parsePair(weapons, 0, 30, p))
            return fmt::format("--weapons: expected two weapon indexes 0-30 such as 1,1, got '{}'", weapons);
        o.weapons = p;
    }
    if (!healthBars.empty()) o.healthBars = healthBars == "on";
    return std::nullopt;
}

}  // namespace rc
