// Headless steps per second of a level-9 computer duel, on one core: five runs of the same seeded
// fight, each timed after a short warm-up; prints the median. Once with Swords, once with the slowest
// pairing of built weapons (found by a shorter timing of every pairing).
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

constexpr int kWarmup = 200;

double rate(const rc::bench::DuelConfig& c, int steps) {
    rc::bench::DuelRun duel(c);
    duel.steps(kWarmup);
    auto t0 = std::chrono::steady_clock::now();
    duel.steps(steps);
    return steps / rc::bench::secondsSince(t0);
}

double medianRate(const rc::bench::DuelConfig& c, int runs, int steps) {
    std::vector<double> rates;
    for (int r = 0; r < runs; ++r) rates.push_back(rate(c, steps));
    return rc::bench::median(rates);
}

}  // namespace

int main() {
    pinToOneCore();
    constexpr int kTimed = 6000, kRuns = 5, kScreen = 1500;
    std::printf("duel_steps_per_second: %.0f steps/s (target >= 10000; median of %d runs of %d steps)\n",
                medianRate({}, kRuns, kTimed), kRuns, kTimed);

    rc::bench::DuelConfig slowest;
    double slowestRate = 0;
    std::vector<int> built = rc::bench::builtWeapons();
    for (int a : built)
        for (int b : built) {
            rc::bench::DuelConfig c;
            c.leftWeapon = a;
            c.rightWeapon = b;
            double r = rate(c, kScreen);
            if (slowestRate == 0 || r < slowestRate) slowestRate = r, slowest = c;
        }
    std::printf(
        "duel_steps_per_second_slowest_weapons: %.0f steps/s (target >= 10000; weapons %d,%d, the slowest of "
        "%zu "
        "pairings; median of %d runs of %d steps)\n",
        medianRate(slowest, kRuns, kTimed), slowest.leftWeapon, slowest.rightWeapon,
        built.size() * built.size(), kRuns, kTimed);
    return 0;
}
