// Peak resident memory of ten minutes of game time of a level-9 Sword duel, headless. The duel runs
// in a fresh process of its own (this program again, with --duel), so the figure is its high-water
// mark from start-up on and nothing of ours.
#include <cstdio>
#include <cstring>

#include "duel_session.h"
#include "spawn.h"
#include "stats.h"

int main(int argc, char** argv) {
    constexpr int kSteps = 10 * 60 * 50;  // ten minutes of 0.02 s steps
    if (argc > 1 && std::strcmp(argv[1], "--duel") == 0) {
        rc::bench::DuelRun duel;
        duel.steps(kSteps);
        return 0;
    }
    auto r = rc::bench::spawnAndWait({rc::bench::selfPath(argv[0]), "--duel"}, /*captureStdout=*/false,
                                     /*quietStderr=*/false);
    if (r.exitCode != 0) {
        std::printf("rss_peak_mb: failed (the duel exited with %d)\n", r.exitCode);
        return 1;
    }
    std::printf("rss_peak_mb: %.1f MB (target <= 80; %d steps in %.1f s)\n", r.peakRssBytes / rc::bench::kMB,
                kSteps, r.seconds);
    return 0;
}
