// Instructions of one whole step of a level-9 Sword duel (behaviours, physics, reports, scheduling)
// over those of bare Box2D stepping a copy of the same world, counted by callgrind, which is stable on
// a noisy machine. The program runs itself under callgrind twice: once collecting only our steps, once
// only the bare ones; both runs do the same work, so the samples line up.
//
// Samples: every kGap steps the Box2D world is copied, the copy steps once uncounted (its contacts
// exist and warm-start then, as the running world's do), then kRun steps of each are counted. Short
// windows: left to itself, the copy soon stops being the same fight (nobody steers it, the shield
// bubble no longer follows its fighter).
// Windows holding a round reload are skipped: a scene load is not a physics step.
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "box2d_snapshot.h"
#include "duel_session.h"
#include "platform/physics/physics_world.h"
#include "spawn.h"

namespace {

constexpr int kWarmup = 250, kSamples = 200, kGap = 10, kRun = 1;
constexpr int kTotal = kWarmup + kSamples * 3 * (kGap + kRun);  // room for skipped windows

// The steps in which the fight scene reloaded.
std::set<int> reloadSteps() {
    rc::bench::DuelRun duel;
    std::set<int> out;
    for (int s = 0; s < kTotal; ++s) {
        int before = duel.reloads();
        duel.step();
        if (duel.reloads() != before) out.insert(s);
    }
    return out;
}

int measure(bool ours) {
    std::set<int> reloads = reloadSteps();
    rc::bench::DuelRun duel;
    auto& physics = duel.world().service<rc::PhysicsWorld>();
    const float dt = duel.world().time().fixedDeltaTime;
    int step = 0;
    auto advance = [&](int n) {
        duel.steps(n);
        step += n;
    };
    advance(kWarmup);
    int taken = 0, skippedJoints = 0;
    while (taken < kSamples && step + kGap + kRun <= kTotal) {
        advance(kGap);
        auto firstReload = reloads.lower_bound(step);
        if (firstReload != reloads.end() && *firstReload < step + kRun) continue;
        rc::bench::BareWorld bare = rc::bench::snapshot(physics.box2d(), duel.world().project());
        bare.velocityIterations = physics.velocityIterations;
        bare.positionIterations = physics.positionIterations;
        skippedJoints = bare.skippedJoints;
        bare.step(dt);
        if (ours) {
            CALLGRIND_TOGGLE_COLLECT;
            duel.steps(kRun);
            CALLGRIND_TOGGLE_COLLECT;
            step += kRun;
        } else {
            CALLGRIND_TOGGLE_COLLECT;
            for (int i = 0; i < kRun; ++i) bare.step(dt);
            CALLGRIND_TOGGLE_COLLECT;
            advance(kRun);
        }
        ++taken;
    }
    std::printf("samples %d skipped-joints %d\n", taken * kRun, skippedJoints);
    return 0;
}

// Total instructions collected, from callgrind's output file.
double collected(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    double total = -1;
    while (std::getline(in, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            total = std::stod(line.substr(line.find(':') + 1));
    }
    return total;
}

double countUnderCallgrind(const std::string& self, const char* which, int& samples) {
    std::string out = std::filesystem::temp_directory_path() /
                      ("rc-callgrind-" + std::to_string(getpid()) + "-" + which + ".out");
    rc::bench::SpawnResult r =
        rc::bench::spawnAndWait({"valgrind", "--tool=callgrind", "--collect-atstart=no",
                                 "--callgrind-out-file=" + out, self, std::string("--collect=") + which},
                                /*captureStdout=*/true, /*quietStderr=*/true);
    if (r.exitCode != 0) {
        std::fprintf(stderr, "duel_step_overhead: callgrind run '%s' failed (exit %d)\n", which, r.exitCode);
        return -1;
    }
    int skippedJoints = 0;
    std::sscanf(r.out.c_str(), "samples %d skipped-joints %d", &samples, &skippedJoints);
    if (skippedJoints)
        std::fprintf(stderr, "duel_step_overhead: %d joints of kinds not copied\n", skippedJoints);
    double ir = collected(out);
    std::filesystem::remove(out);
    return ir;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strncmp(argv[1], "--collect=", 10) == 0)
        return measure(std::strcmp(argv[1] + 10, "ours") == 0);
    const std::string self = rc::bench::selfPath(argv[0]);
    int oursSteps = 0, bareSteps = 0;
    double ours = countUnderCallgrind(self, "ours", oursSteps);
    double bare = countUnderCallgrind(self, "bare", bareSteps);
    if (ours <= 0 || bare <= 0 || oursSteps <= 0 || oursSteps != bareSteps) {
        std::printf("duel_step_overhead: failed (see above)\n");
        return 1;
    }
    double perOurs = ours / oursSteps, perBare = bare / bareSteps;
    std::printf("duel_step_overhead: %.2f x (target <= 1.5; %.0f vs %.0f instructions per step, %d steps)\n",
                perOurs / perBare, perOurs, perBare, oursSteps);
    return 0;
}
