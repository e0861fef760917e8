// How long one preferences write takes as the file grows: it should grow with the file, not with its
// square. Prints prefs_write_<N>_keys: milliseconds per set, the file written through to disk.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/prefs/preferences.h"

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
        auto prefs = rc::Preferences::open(path);
        constexpr int kSets = 4;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSets; ++i) prefs.setInt("skin", i);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            kSets;
        std::printf("prefs_write_%d_keys: %.2f ms (%.3f us per key; a frame is 20 ms)\n", keys, ms,
                    1000.0 * ms / keys);
    }
    fs::remove_all(dir);
    return 0;
}
