// Process start to the first presented frame of the game's window (the home menu, as a player starts
// it), beside the same for a bare SDL2 window: interleaved runs, medians, and their ratio. The first
// present is caught by a preloaded probe; both programs carry it. Needs a display (xvfb-run).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "spawn.h"
#include "stats.h"

namespace {

namespace fs = std::filesystem;

// Milliseconds from spawn to the first present, or a negative number when the run failed.
double firstFrameMs(const std::vector<std::string>& args, const std::string& probe) {
    fs::path note = fs::temp_directory_path() / ("rc-first-present-" + std::to_string(getpid()));
    fs::remove(note);
    auto r = rc::bench::spawnAndWait(args, /*captureStdout=*/true, /*quietStderr=*/true,
                                     {"LD_PRELOAD=" + probe, "RC_PRESENT_PROBE_FILE=" + note.string()});
    std::ifstream in(note);
    long long ns = 0;
    if (r.exitCode != 0 || !(in >> ns)) {
        std::fprintf(stderr, "first_frame_ms: %s exited with %d, %s\n", args[0].c_str(), r.exitCode,
                     ns ? "" : "no frame presented");
        return -1;
    }
    fs::remove(note);
    long long started =
        std::chrono::duration_cast<std::chrono::nanoseconds>(r.started.time_since_epoch()).count();
    return static_cast<double>(ns - started) / 1e6;
}

}  // namespace

int main(int, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::printf("first_frame_ms: not measured (no display; run under xvfb-run)\n");
        return 1;
    }
    const std::string game = rc::bench::besideSelf(argv[0], "ragclash");
    const std::string bare = rc::bench::besideSelf(argv[0], "bare_window");
    const std::string probe = rc::bench::besideSelf(argv[0], "present_probe.so");
    for (const auto& p : {game, bare, probe})
        if (!fs::exists(p)) {
            std::printf("first_frame_ms: not measured (%s is missing; bench/run.sh builds it)\n", p.c_str());
            return 1;
        }
    fs::path prefs =
        fs::temp_directory_path() / ("rc-first-frame-prefs-" + std::to_string(getpid()) + ".json");
    // --steps 1: the window closes after its first frame. A preferences file of our own keeps the
    // player's untouched; it starts empty each run, as on a first launch.
    const std::vector<std::string> gameArgs = {game, "--steps", "1", "--prefs", prefs.string()};
    const std::vector<std::string> bareArgs = {bare};

    constexpr int kRuns = 9;
    std::vector<double> gameMs, bareMs;
    // One uncounted run each: the display server's first client pays for its warm-up.
    fs::remove(prefs);
    firstFrameMs(gameArgs, probe);
    firstFrameMs(bareArgs, probe);
    for (int i = 0; i < kRuns; ++i) {
        fs::remove(prefs);
        double g = firstFrameMs(gameArgs, probe);
        double b = firstFrameMs(bareArgs, probe);
        if (g < 0 || b < 0) {
            std::printf("first_frame_ms: failed (see above)\n");
            return 1;
        }
        gameMs.push_back(g);
        bareMs.push_back(b);
    }
    fs::remove(prefs);
    double g = rc::bench::median(gameMs), b = rc::bench::median(bareMs);
    std::printf("first_frame_ms: %.1f ms (target <= 250; median of %d)\n", g, kRuns);
    std::printf("first_frame_ratio: %.2f x (target <= 2; bare SDL2 window %.1f ms)\n", g / b, b);
    return 0;
}
