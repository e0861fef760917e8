// The fight scene's reload between rounds, and what 1,000 of them leave behind in memory.
// A reload is timed from the request (what a round end does) to the end of the new scene's first
// frame, so it covers the unload, the build, the awake and start hooks, plus two ordinary steps.
#include <cstdio>
#include <vector>

#include "duel_session.h"
#include "stats.h"

int main() {
    constexpr int kWarmupReloads = 50, kReloads = 1000, kStepsBetween = 30;
    rc::bench::DuelRun duel;
    std::vector<double> ms;
    double rssBefore = 0;
    for (int r = 0; r < kWarmupReloads + kReloads; ++r) {
        if (r == kWarmupReloads) rssBefore = rc::bench::residentBytes();
        duel.steps(kStepsBetween);  // some fighting, so the unload has effects and debris to clear
        auto t0 = std::chrono::steady_clock::now();
        duel.requestReload();
        duel.steps(2);
        if (r >= kWarmupReloads) ms.push_back(rc::bench::secondsSince(t0) * 1000);
    }
    double drift = (rc::bench::residentBytes() - rssBefore) / rc::bench::kMB;
    std::printf("round_reload_ms: median %.2f max %.2f ms (target median <= 5, max <= 16.7; %d reloads)\n",
                rc::bench::median(ms), rc::bench::maxOf(ms), kReloads);
    std::printf("rss_drift_mb: %.2f MB (target <= 1; resident set after %d reloads minus after %d)\n", drift,
                kWarmupReloads + kReloads, kWarmupReloads);
    return 0;
}
