// Inputs the fuzzers once broke on, replayed on every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fuzz_targets.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

void replay(const std::string& folder, void (*target)(const std::string&)) {
    for (const char* kind : {"regressions", "seeds"}) {
        fs::path dir = fs::path(RC_SOURCE_DIR) / "tests/fuzz" / kind / folder;
        for (auto& e : fs::directory_iterator(dir)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            SCOPED_TRACE(e.path().string());
            target(ss.str());  // must return, without a sanitizer report
        }
    }
}

TEST(FuzzRegressions, ContentInputs) { replay("content", fuzzContent); }
TEST(FuzzRegressions, ScriptInputs) { replay("script", fuzzScript); }
TEST(FuzzRegressions, PrefsInputs) { replay("prefs", fuzzPrefs); }

}  // namespace
}  // namespace rc::test
