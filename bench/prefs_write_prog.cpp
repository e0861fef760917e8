// What a preferences set costs as the file grows. prefs_set_<N>_keys: the game's thread, which only
// updates its map and hands the change over (it must stay far below a frame, whatever the size).
// prefs_write_<N>_keys: the writer thread, one set made durable (set, then flush), which should grow
// with the file and not with its square; and how many writes a burst of sets became.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/prefs/preferences.h"
#include "platform/prefs/prefs_files.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rc_prefs_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.json").string();
    for (int keys : {1000, 80000, 640000}) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << R"({"format": "ragclash-prefs", "version": 1, "int": {)";
            for (int i = 0; i < keys; ++i) out << (i ? ", " : "") << "\"key" << i << "\": " << i;
            out << R"(}, "float": {"HighScore": 5.5}})";
        }
        std::atomic<int> writes{0};
        auto prefs = rc::Preferences::open(path, {}, [&](const std::string& p, const std::string& text) {
            ++writes;
            return rc::writeAtomically(p, text);
        });

        // A burst of sets of new keys, as a frame thread would make them, each timed on its own.
        constexpr int kBurst = 1000;
        std::vector<std::string> names;
        for (int i = 0; i < kBurst; ++i) names.push_back("burst" + std::to_string(i));
        double totalMs = 0.0;
        double worstMs = 0.0;
        for (int i = 0; i < kBurst; ++i) {
            const auto start = Clock::now();
            prefs.setInt(names[static_cast<std::size_t>(i)], i);
            const double ms = msSince(start);
            totalMs += ms;
            worstMs = std::max(worstMs, ms);
        }
        prefs.flush();
        const int burstWrites = writes.load();

        constexpr int kDurable = 4;
        const auto start = Clock::now();
        for (int i = 0; i < kDurable; ++i) {
            prefs.setInt("skin", i);
            prefs.flush();
        }
        const double writeMs = msSince(start) / kDurable;

        std::printf(
            "prefs_set_%d_keys: %.2f us per set on the game's thread, worst %.1f us (a frame is 20 ms)\n",
            keys, 1000.0 * totalMs / kBurst, 1000.0 * worstMs);
        std::printf(
            "prefs_write_%d_keys: %.2f ms per write on the writer thread (%.3f us per key); "
            "the burst of %d sets took %d write%s\n",
            keys, writeMs, 1000.0 * writeMs / keys, kBurst, burstWrites, burstWrites == 1 ? "" : "s");
    }
    fs::remove_all(dir);
    return 0;
}
