// Headless steps per second of a level-9 computer duel with Swords, on one core: five runs of the same
// seeded fight, each timed after a short warm-up; prints the median.
#include <sched.h>

#include <cstdio>
#include <vector>

#include "duel_session.h"
#include "stats.h"

namespace {

// One core, as on the phone: the scheduler must not spread or migrate us mid-run.
void pinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int cpu = sched_getcpu();
    CPU_SET(cpu < 0 ? 0 : cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) std::perror("sched_setaffinity");
}

}  // namespace

int main() {
    pinToOneCore();
    constexpr int kWarmup = 200, kTimed = 6000, kRuns = 5;
    std::vector<double> rates;
    for (int r = 0; r < kRuns; ++r) {
        rc::bench::DuelRun duel;
        duel.steps(kWarmup);
        auto t0 = std::chrono::steady_clock::now();
        duel.steps(kTimed);
        rates.push_back(kTimed / rc::bench::secondsSince(t0));
    }
    std::printf("duel_steps_per_second: %.0f steps/s (target >= 10000; median of %d runs of %d steps)\n",
                rc::bench::median(rates), kRuns, kTimed);
    return 0;
}
