/*
 * Exercises rc::Preferences against real files in a temporary folder: exact round trips, the JSON
 * layout, damaged or unreachable files, writes held back by a slow disk, and a writer process
 * killed while saving. The usual path is to open a store, set values, flush or destroy it, then
 * look at the result through a second store or as raw bytes, since the first store's own answers
 * would not show what reached the disk. After a set, that flush or destruction has to come first,
 * because sets return before their write is done. Warnings arrive through a callback, mostly into
 * the fixture's vector, so tests can check that one was given as well as that none was.
 */
#include "platform/prefs/preferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/prefs_files.h"

namespace {

namespace fs = std::filesystem;
using rc::Preferences;

// A file that cannot be opened reads as an empty string, so comparing it with expected content
// fails the check instead of throwing.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The stream closes on return, so the bytes can be read back by the
// next statement.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lets floats be compared by representation: -0.0f == 0.0f holds, so a plain comparison would miss
// a lost sign. The memcpy avoids reading a float through an integer pointer.
std::uint32_t bitsOf(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Gives the system's wording for an errno value, which the save failure test looks for inside a
// warning.
std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// A fresh folder per test, removed afterwards; warnings are collected for inspection.
class PrefsTest : public ::testing::Test {
  protected:
    // An empty TMPDIR counts as unset and falls back to /tmp. mkdtemp writes the chosen name over
    // the X characters in place, so it needs the writable buffer, and dir_ can only be taken from
    // tmpl after the call.
    void SetUp() override {
        const char* root = std::getenv("TMPDIR");
        std::string tmpl = std::string(root && *root ? root : "/tmp") + "/prefs-test-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr) << errnoText(errno);
        dir_ = tmpl;
    }
    void TearDown() override {
        // Using the error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string file(const std::string& name = "prefs.json") const { return (dir_ / name).string(); }

    // The callback holds this, so the fixture must outlive any store given it. Stores are locals
    // of the test bodies, which end before the fixture is destroyed.
    Preferences::WarnFn collect() {
        return [this](const std::string& m) { warnings_.push_back(m); };
    }

    // Directory iteration has no defined order, so the names are sorted to be comparable with a
    // literal list. Folders are listed by name but not entered.
    std::vector<std::string> listDir() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::vector<std::string> warnings_;
};

TEST_F(PrefsTest, ValuesSurviveReopenExactly) {
    const std::vector<int> ints = {
        0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Values that a trip through decimal text could alter: negative zero can lose its sign, 0.1f
    // and 1/3 need enough digits, and the smallest denormal can collapse to zero.
    const std::vector<float> floats = {5.5f,
                                       0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       1e-7f,
                                       16777215.0f,
                                       123456.789f,
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::max()};

    auto writer = Preferences::open(file(), collect());
    for (std::size_t i = 0; i < ints.size(); ++i) writer.setInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) writer.setFloat("f" + std::to_string(i), floats[i]);
    writer.setInt("skin", 1);
    writer.setInt("skin", 2);  // later set replaces the earlier one on disk
    // The same key goes into both maps with different values, so the checks below can tell which
    // map each getter reads.
    writer.setInt("both", 7);
    writer.setFloat("both", 2.25f);

    // Reopen while the writer is still open: once flushed, every set is on disk.
    writer.flush();
    auto reader = Preferences::open(file(), collect());
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_EQ(reader.path(), file());
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reader.getInt("i" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(bitsOf(reader.getFloat("f" + std::to_string(i))), bitsOf(floats[i]))
            << "float " << floats[i];
    EXPECT_EQ(reader.getInt("skin"), 2);
    EXPECT_EQ(reader.getInt("both"), 7);
    EXPECT_EQ(reader.getFloat("both"), 2.25f);
    // With the key in both maps, stored() reports the int value, 7, and not the float 2.25.
    EXPECT_EQ(reader.stored("both"), 7.0);
    EXPECT_EQ(reader.stored("f0"), 5.5);
}

TEST_F(PrefsTest, AbsentKeysGiveDefaultsAndMapsStaySeparate) {
    auto prefs = Preferences::open(file(), collect());
    EXPECT_TRUE(warnings_.empty());
    EXPECT_TRUE(listDir().empty()) << "opening a missing file must not create it";
    EXPECT_EQ(prefs.getInt("skin", 42), 42);
    EXPECT_EQ(prefs.getFloat("HighScore", 2.5f), 2.5f);
    EXPECT_FALSE(prefs.hasKey("skin"));
    EXPECT_EQ(prefs.stored("skin"), std::nullopt);

    prefs.setInt("skin", 3);
    prefs.setFloat("volume", 0.75f);
    // No conversion between the maps: a key set as an int is absent to getFloat, which returns the
    // caller's default.
    EXPECT_EQ(prefs.getFloat("skin", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getInt("volume", -1), -1);
    EXPECT_TRUE(prefs.hasKey("skin"));
    EXPECT_TRUE(prefs.hasKey("volume"));
    // 0.75 has an exact binary form, so the float widened to double equals the literal. A value
    // such as 0.1f would not.
    EXPECT_EQ(prefs.stored("volume"), 0.75);
}

TEST_F(PrefsTest, FileLayoutMatchesWhatOtherToolsExpect) {
    {
        // The inner block ends the store's life, which puts the pending sets on disk before the
        // file is parsed.
        auto prefs = Preferences::open(file(), collect());
        prefs.setInt("skin", 1);
        prefs.setFloat("HighScore", 5.5f);
        prefs.setFloat("volume", 0.1f);
    }
    const auto onDisk = nlohmann::json::parse(readBytes(file()));
    // Comparing parsed documents ignores key order and spacing but not numbers. The 0.1 here
    // parses as a double, so 0.1f has to be written in its short form; widened digits such as
    // 0.10000000149 would compare unequal.
    const auto expected = nlohmann::json::parse(
        R"({"format": "ragclash-prefs", "version": 1, "int": {"skin": 1}, "float": {"HighScore": 5.5, "volume": 0.1}})");
    EXPECT_EQ(onDisk, expected) << onDisk.dump();

    // And a hand-written file in that layout, with the int range edges, loads as-is.
    writeBytes(file(), R"({"format": "ragclash-prefs", "version": 1,
      "int": {"skin": 1, "max": 2147483647, "min": -2147483648}, "float": {"HighScore": 5.5, "whole": 3}})");
    auto prefs = Preferences::open(file(), collect());
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_EQ(prefs.getInt("skin"), 1);
    EXPECT_EQ(prefs.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.getFloat("HighScore"), 5.5f);
    // A number written without a fraction is accepted in the float map, so 3 loads as 3.0f.
    EXPECT_EQ(prefs.getFloat("whole"), 3.0f);
}

TEST_F(PrefsTest, InMemoryStoreWritesNoFile) {
    // The working directory belongs to the whole process, so it is saved here and restored before
    // the teardown removes the folder. The checks in between are non-fatal, so a failed one does
    // not skip the restore.
    const fs::path before = fs::current_path();
    fs::current_path(dir_);  // a stray relative write would land here
    {
        auto prefs = Preferences::inMemory();
        prefs.setInt("skin", 4);
        prefs.setFloat("HighScore", 9.5f);
        EXPECT_EQ(prefs.getInt("skin"), 4);
        EXPECT_EQ(prefs.getFloat("HighScore"), 9.5f);
        EXPECT_TRUE(prefs.path().empty());
    }
    fs::current_path(before);
    EXPECT_TRUE(listDir().empty());
}

// The name becomes the suffix of the generated test. The content is a std::string and not a C
// string because one case contains zero bytes.
struct CorruptCase {
    const char* name;
    std::string bytes;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CorruptCase.
// It prints the name alone, as one case holds 200000 brackets.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptFileTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsSetAsideIntactAndDefaultsUsed) {
    const std::string original = GetParam().bytes;
    writeBytes(file(), original);

    auto prefs = Preferences::open(file(), collect());
    // A fatal check, because the next line indexes the first warning.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(file()), std::string::npos) << warnings_[0];
    // 77 differs from the 3 that the well-formed cases carry, so a value taken from the rejected
    // file would show up here.
    EXPECT_EQ(prefs.getInt("skin", 77), 77);
    EXPECT_FALSE(prefs.hasKey("skin"));
    // Opening moves the damaged file away and does not write a new one; the original name stays
    // free until the set below is saved.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(readBytes(file() + ".corrupt"), original);

    // The store carries on normally and leaves the set-aside file alone.
    prefs.setInt("skin", 5);
    prefs.flush();
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(Preferences::open(file()).getInt("skin"), 5);
    EXPECT_EQ(readBytes(file() + ".corrupt"), original);
}

// Each well-formed case carries "skin": 3, so a loader that skipped a check would leak it through.
INSTANTIATE_TEST_SUITE_P(
    Prefs, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"BadSyntax",
                    R"({"format": "ragclash-prefs", "version": 1, "int": {"skin": 3,}, "float": {}})"},
        CorruptCase{"TrailingGarbage",
                    R"({"format": "ragclash-prefs", "version": 1, "int": {"skin": 3}, "float": {}}x)"},
        CorruptCase{"WrongFormatTag",
                    R"({"format": "other-prefs", "version": 1, "int": {"skin": 3}, "float": {}})"},
        CorruptCase{"MissingFormatTag", R"({"version": 1, "int": {"skin": 3}, "float": {}})"},
        CorruptCase{"WrongVersion",
                    R"({"format": "ragclash-prefs", "version": 2, "int": {"skin": 3}, "float": {}})"},
        CorruptCase{"VersionAsString",
                    R"({"format": "ragclash-prefs", "version": "1", "int": {"skin": 3}, "float": {}})"},
        CorruptCase{"TopLevelArray",
                    R"([{"format": "ragclash-prefs", "version": 1, "int": {"skin": 3}, "float": {}}])"},
        CorruptCase{
            "NumberBeyondDouble",
            R"({"format": "ragclash-prefs", "version": 1, "int": {"skin": 3}, "float": {"HighScore": 1e999}})"},
        CorruptCase{"DeeplyNestedVersion", R"({"format": "ragclash-prefs", "version": )" +
                                               std::string(100000, '[') + std::string(100000, ']') +
                                               R"(, "int": {"skin": 3}, "float": {}})"},
        CorruptCase{"EmptyFile", ""},
        CorruptCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x00\x01", 20)}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// One bad entry costs that entry only: unlocks, best score and answers stay, the original bytes are
// kept beside the file, and the file is rewritten without the bad entry (other top-level keys kept).
TEST_F(PrefsTest, BadEntriesAreDroppedAndEverythingElseKept) {
    // The first two members are JSON fragments appended to the int and float maps, one of them
    // empty in each case. The third is the text expected in the warning right after "dropped ".
    struct Case {
        const char* ints;
        const char* floats;
        const char* dropped;
    };
    // The numbers sit just outside what is accepted: 3000000000 is above 2147483647, -2147483649
    // is one below the smallest int, and 1e39 fits a double but exceeds the largest float, about
    // 3.4e38. 5.0 is whole but written as a fraction, so it is not taken as an int.
    for (const Case& c : {
             Case{R"("bad": "abc")", "", R"("int" entry "bad" = "abc" (not a 32-bit integer))"},
             Case{R"("bad": 5.0)", "", R"("int" entry "bad" = 5.0)"},
             Case{R"("bad": 3000000000)", "", R"("int" entry "bad" = 3000000000)"},
             Case{R"("bad": -2147483649)", "", R"("int" entry "bad" = -2147483649)"},
             Case{R"("bad": [1, 2])", "", R"("int" entry "bad" = [1, 2])"},
             Case{"", R"("bad": true)", R"("float" entry "bad" = true (not a finite float))"},
             Case{"", R"("bad": 1e39)", R"("float" entry "bad" = 1e+39)"},
         }) {
        // The comma is added only when there is a fragment, because a trailing comma would be a
        // syntax error and condemn the whole file. With the fragment "bad": 5.0 the map becomes
        // {"skin": 3, "Eu": 1, "bad": 5.0}.
        std::string ints = std::string(R"({"skin": 3, "Eu": 1)") + (*c.ints ? ", " : "") + c.ints + "}";
        std::string floats = std::string(R"({"HighScore": 5.5)") + (*c.floats ? ", " : "") + c.floats + "}";
        const std::string original = R"({"format": "ragclash-prefs", "version": 1, "int": )" + ints +
                                     R"(, "float": )" + floats + R"(, "later": {"kept": [1, "two"]}})";
        writeBytes(file(), original);
        warnings_.clear();
        auto prefs = Preferences::open(file(), collect());
        ASSERT_EQ(warnings_.size(), 1u) << c.dropped;
        EXPECT_NE(warnings_[0].find(std::string("dropped ") + c.dropped), std::string::npos) << warnings_[0];
        EXPECT_EQ(prefs.getInt("skin"), 3);
        EXPECT_EQ(prefs.getInt("Eu"), 1);
        EXPECT_EQ(prefs.getFloat("HighScore"), 5.5f);
        EXPECT_FALSE(prefs.hasKey("bad"));
        EXPECT_EQ(readBytes(file() + ".corrupt"), original);

        // Nothing was set or flushed since the open, so the rewritten file must already be in
        // place when open returns.
        const auto onDisk = nlohmann::json::parse(readBytes(file()));
        EXPECT_FALSE(onDisk["int"].contains("bad") || onDisk["float"].contains("bad")) << onDisk.dump();
        EXPECT_EQ(onDisk["later"], nlohmann::json::parse(R"({"kept": [1, "two"]})"));
        // A second open must be silent, which shows that the repair is lasting and the same entry
        // is not reported at each start.
        warnings_.clear();
        EXPECT_EQ(Preferences::open(file(), collect()).getInt("skin"), 3);
        EXPECT_TRUE(warnings_.empty()) << warnings_.front();
        // Frees the name for the next case. With the old copy still there, the next one would go
        // to ".corrupt.1" and the byte comparison above would read the wrong file.
        fs::remove(file() + ".corrupt");
    }
}

TEST_F(PrefsTest, UnknownTopLevelKeysSurviveSaves) {
    writeBytes(file(),
               R"({"format": "ragclash-prefs", "version": 1, "int": {}, "cloud": {"id": "x"}, "n": 2})");
    auto prefs = Preferences::open(file(), collect());
    prefs.setInt("skin", 1);
    prefs.flush();
    const auto onDisk = nlohmann::json::parse(readBytes(file()));
    // The input has no "float" map and that draws no warning; the save adds an empty one and
    // carries the unknown "cloud" and "n" along.
    EXPECT_EQ(onDisk, nlohmann::json::parse(R"({"format": "ragclash-prefs", "version": 1, "int": {"skin": 1},
        "float": {}, "cloud": {"id": "x"}, "n": 2})"));
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(PrefsTest, AFifoOrFolderIsRefusedAndTheGamePlaysOnInMemory) {
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0600), 0) << errnoText(errno);
    fs::create_directories(dir_ / "folder" / "inside");
    for (const std::string& path : {file("fifo"), file("folder")}) {
        warnings_.clear();
        auto prefs = Preferences::open(path, collect());  // opening the FIFO would block for ever
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("not a regular file"), std::string::npos) << warnings_[0];
        prefs.setInt("skin", 3);
        EXPECT_EQ(prefs.getInt("skin"), 3);
        // The count is still the one warning from the open: setting a value on a refused path adds
        // no other.
        EXPECT_EQ(warnings_.size(), 1u);
    }
    EXPECT_TRUE(fs::is_fifo(file("fifo")));
    // Both entries are still there under their own names, with no ".corrupt" copy, so a refused
    // path is not set aside the way a damaged file is.
    EXPECT_EQ(listDir(), (std::vector<std::string>{"fifo", "folder"}));
}

TEST_F(PrefsTest, ASymlinkStaysALinkAndItsTargetIsWritten) {
    // The temporary store is destroyed at the end of this statement, which puts the value on disk
    // before the next line. Other tests use the same one-line form to prepare a file.
    Preferences::open(file("real.json")).setInt("skin", 3);
    fs::create_symlink(file("real.json"), file());
    auto prefs = Preferences::open(file(), collect());
    EXPECT_EQ(prefs.getInt("skin"), 3);
    prefs.setInt("skin", 5);
    prefs.flush();
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    // Renaming a new file onto the link's own path would replace the link with a regular file, so
    // the save has to resolve the link and write at its target.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(Preferences::open(file("real.json")).getInt("skin"), 5);
}

TEST_F(PrefsTest, AReadOnlyFileIsLeftAsItIsAndChangesStayInMemory) {
    Preferences::open(file()).setInt("skin", 3);
    const std::string before = readBytes(file());
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read);
    auto prefs = Preferences::open(file(), collect());
    // The warning comes from the open itself, before any set, while the stored value 3 still loads
    // normally.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("read-only"), std::string::npos) << warnings_[0];
    EXPECT_EQ(prefs.getInt("skin"), 3);
    prefs.setInt("skin", 7);
    EXPECT_EQ(prefs.getInt("skin"), 7);
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(PrefsTest, ARewriteKeepsTheFilePermissions) {
    Preferences::open(file()).setInt("skin", 3);
    // Owner-only access is narrower than a newly created file usually gets, so a save that swaps
    // in a new file without copying the mode would show up below.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    Preferences::open(file()).setInt("skin", 4);
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, LaterCorruptFilesNeverOverwriteEarlierOnes) {
    const std::vector<std::string> bad = {"first {", "second {", "third {"};
    for (const auto& bytes : bad) {
        writeBytes(file(), bytes);
        // Each open moves the damaged file aside and so frees the name for the next round. The
        // copies are numbered in order: ".corrupt", then ".corrupt.1", then ".corrupt.2".
        Preferences::open(file(), collect());
    }
    ASSERT_EQ(warnings_.size(), bad.size());
    EXPECT_EQ(readBytes(file() + ".corrupt"), bad[0]);
    EXPECT_EQ(readBytes(file() + ".corrupt.1"), bad[1]);
    EXPECT_EQ(readBytes(file() + ".corrupt.2"), bad[2]);
    EXPECT_NE(warnings_[2].find(file() + ".corrupt.2"), std::string::npos) << warnings_[2];
}

TEST_F(PrefsTest, LeftoverTempFilesDoNotBreakOpen) {
    Preferences::open(file()).setInt("skin", 5);

    // A pid that certainly belongs to no running process: a child we have already reaped.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    // _exit ends the child at once, without running the exit handlers and buffered output it
    // inherited from the test process.
    if (dead == 0) ::_exit(0);
    // Until it is waited for, an ended child remains as a zombie whose pid still counts as
    // existing, so the temp file named after it could pass for a live writer's.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);

    const std::string half = R"({"format": "ragclash-prefs", "version": 1, "int": {"sk)";
    const std::string deadTemp = file() + ".tmp-" + std::to_string(dead) + "-0";
    // Temp names carry the writer's pid, as in prefs.json.tmp-4321-0. The parent of the test
    // process serves as a live writer that is not this process.
    const std::string liveTemp = file() + ".tmp-" + std::to_string(::getppid()) + "-0";
    writeBytes(deadTemp, half);
    writeBytes(liveTemp, half);
    // A leftover name with no pid in it. The test asks only that it does not disturb loading or
    // saving, not whether it is removed.
    writeBytes(file() + ".tmp", half);

    auto prefs = Preferences::open(file(), collect());
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_EQ(prefs.getInt("skin"), 5);
    EXPECT_FALSE(fs::exists(deadTemp)) << "a dead writer's temp file should be cleared";
    EXPECT_TRUE(fs::exists(liveTemp)) << "a live writer's temp file must be left alone";

    prefs.setInt("skin", 6);
    prefs.flush();
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_EQ(Preferences::open(file()).getInt("skin"), 6);
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    auto prefs = Preferences::open(file(), collect());
    prefs.setFloat("volume", 0.5f);
    prefs.flush();
    for (float value : bad) {
        SCOPED_TRACE(value);
        warnings_.clear();
        prefs.setFloat("volume", value);
        // One refusal hits a key that already has a value and one a new key: the first must keep
        // 0.5, the second must not come into being. Each gives its own warning, hence two.
        prefs.setFloat("fresh", value);
        EXPECT_EQ(warnings_.size(), 2u);
        EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
        EXPECT_FALSE(prefs.hasKey("fresh"));
        auto reopened = Preferences::open(file());
        EXPECT_EQ(reopened.getFloat("volume"), 0.5f);
        EXPECT_FALSE(reopened.hasKey("fresh"));
    }

    warnings_.clear();
    // The check does not depend on having a file: an in-memory store refuses the value and warns
    // as well.
    auto memory = Preferences::inMemory(collect());
    memory.setFloat("volume", bad[0]);
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_FALSE(memory.hasKey("volume"));
}

TEST_F(PrefsTest, KeyThatIsNotUtf8IsRefusedWithoutBreakingLaterSaves) {
    auto prefs = Preferences::open(file(), collect());
    // The byte 0xff never occurs in valid UTF-8, which JSON text requires. Since a save writes the
    // whole store, such a key, once let in, could spoil later saves of good values too.
    prefs.setInt("bad\xff", 1);
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_FALSE(prefs.hasKey("bad\xff"));

    prefs.setInt("skin", 2);
    prefs.flush();
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(Preferences::open(file()).getInt("skin"), 2);
}

TEST_F(PrefsTest, SaveFailureWarnsWithReasonAndKeepsValue) {
    struct Setup {
        const char* name;
        std::string path;
        int expectedErrno;
    };
    // A path below a regular file fails with ENOTDIR whatever the user's rights, so the case also
    // works when the tests run as root, where permission bits would not stop a write.
    writeBytes(file("blocker"), "not a folder");
    fs::create_directories(dir_ / "folder" / "inside");
    const std::vector<Setup> setups = {
        {"parent is a regular file", file("blocker") + "/prefs.json", ENOTDIR},
    };
    for (const auto& s : setups) {
        SCOPED_TRACE(s.name);
        warnings_.clear();
        auto prefs = Preferences::open(s.path, collect());
        EXPECT_EQ(warnings_.size(), 1u) << "opening should report that the file is out of reach";
        // Clears the warning from the open, so that the count after the flush covers the failed
        // save alone.
        warnings_.clear();

        EXPECT_NO_THROW(prefs.setInt("skin", 4));
        // The set itself reports nothing to its caller; the flush waits for the write attempt,
        // after which its warning can be counted.
        prefs.flush();
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(s.path), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find(errnoText(s.expectedErrno)), std::string::npos) << warnings_[0];
        EXPECT_EQ(prefs.getInt("skin"), 4);
    }
    EXPECT_EQ(readBytes(file("blocker")), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inside"));
    EXPECT_EQ(listDir(), (std::vector<std::string>{"blocker", "folder"}))
        << "failed saves must not leave temp files";
}

// Stands in for a slow disk: each write waits until released, then writes for real.
struct HeldDisk {
    // Guards released, gaveUp and writes, which the test thread and the thread doing the writing
    // both touch.
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    bool gaveUp = false;  // a set that waited for its own write would never release it
    int writes = 0;

    // The returned function holds this, so the HeldDisk must outlive the store that uses it. On a
    // timeout of 10 seconds it releases itself and sets gaveUp, so a set that blocks on the disk
    // ends as a failed check and not as a hang.
    Preferences::WriteFn write() {
        return [this](const std::string& path, const std::string& text) {
            std::unique_lock lock(m);
            if (!cv.wait_for(lock, std::chrono::seconds(10), [this] { return released; }))
                gaveUp = released = true;
            ++writes;
            // The real write runs without the lock, so release() and the test's own look at the
            // counters do not wait for file access.
            lock.unlock();
            return rc::writeAtomically(path, text);
        };
    }
    void release() {
        std::lock_guard lock(m);
        released = true;
        cv.notify_all();
    }
};

// Sets return while the disk is held; those made meanwhile go out in one write, and a flush, closing
// the store or replacing it with another waits until the last values are on disk.
TEST_F(PrefsTest, SetsNeverWaitForTheDiskAndAreAllOnItOnceFlushedOrClosed) {
    enum class End { Flush, Close, Replace };
    for (const End end : {End::Flush, End::Close, End::Replace}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Removes the previous round's file, whose identical values would otherwise satisfy the
        // checks even if this round wrote nothing.
        fs::remove(file());
        // Declared before the store so that it is destroyed after it; the store may still call the
        // write function while closing.
        HeldDisk disk;
        std::optional<Preferences> prefs = Preferences::open(file(), collect(), disk.write());
        // Each of the 50 keys is set ten times and the last value must win. key7 gets 7, 57 and so
        // on up to 457, which is 450 + 7, while key0 ends at 500.
        for (int i = 1; i <= 500; ++i) prefs->setInt("key" + std::to_string(i % 50), i);
        prefs->setFloat("HighScore", 7.5f);
        EXPECT_EQ(prefs->getInt("key0"), 500);
        EXPECT_FALSE(fs::exists(file())) << "a set wrote the file itself";
        disk.release();
        if (end == End::Flush) prefs->flush();
        if (end == End::Close) prefs.reset();
        // Assigning over a store must first finish the old one's queued writes, or the values set
        // above would be lost with it.
        if (end == End::Replace) *prefs = Preferences::inMemory();

        auto onDisk = Preferences::open(file(), collect());
        for (int k = 0; k < 50; ++k)
            ASSERT_EQ(onDisk.getInt("key" + std::to_string(k)), k == 0 ? 500 : 450 + k) << k;
        EXPECT_EQ(onDisk.getFloat("HighScore"), 7.5f);
        std::lock_guard lock(disk.m);
        EXPECT_LE(disk.writes, 2) << "the held write, then one for everything queued behind it";
        EXPECT_FALSE(disk.gaveUp);
    }
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(PrefsTest, OpenCreatesMissingParentFolders) {
    const std::string nested = (dir_ / "a" / "b" / "prefs.json").string();
    auto prefs = Preferences::open(nested, collect());
    prefs.setInt("skin", 8);
    prefs.flush();
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_EQ(Preferences::open(nested).getInt("skin"), 8);
}

// A writer killed at a random instant must leave a file that loads cleanly with a value between the
// last one it finished flushing and the one it was setting.
TEST_F(PrefsTest, KilledWriterLeavesOldOrNewValue) {
    // Lives in memory shared by parent and child. The child raises writing before a set and
    // written after its flush, so at any instant the file should hold a value from written up to
    // writing.
    struct Shared {
        std::atomic<int> writing{-1};  // value the child has started to set
        std::atomic<int> written{-1};  // last value whose flush returned
        std::atomic<int> warned{0};
    };
    // An atomic that is not lock-free may rely on a lock kept in each process's own memory, which
    // would not protect anything across a fork.
    static_assert(std::atomic<int>::is_always_lock_free, "shared across processes");
    // MAP_SHARED is what lets the parent see the child's stores; ordinary memory is copied on
    // write after a fork and the counters would stay at -1 here.
    void* mem = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    auto* shared = new (mem) Shared;

    const std::string path = file();
    // The fixed seed repeats the same series of delays on each run, though where a kill lands in a
    // save still depends on scheduling.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int onDisk = 0;  // value loaded after the previous round; 0 before any write lands
    int midWriteKills = 0;

    for (int round = 0; round < 200; ++round) {
        // Reset before the fork, so that -1 afterwards means the child was killed before it began
        // a set, or before its first flush returned.
        shared->writing = -1;
        shared->written = -1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // A failed gtest check in the child would not reach the parent's results, so a warning
            // is passed back through the shared flag.
            auto prefs = Preferences::open(path, [shared](const std::string&) { shared->warned = 1; });
            // The loop has no exit: the child ends only by a signal and never runs on into the
            // rest of the test. Starting one above the loaded value keeps the numbers rising
            // across rounds.
            for (int next = prefs.getInt("skin") + 1;; ++next) {
                shared->writing = next;
                prefs.setInt("skin", next);
                prefs.flush();
                shared->written = next;
            }
        }
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaping comes before the counters are read, so they can no longer change, and before the
        // reopen, so the child's pid is gone and its temp file can be recognised as abandoned.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const int writing = shared->writing;
        const int written = shared->written;
        std::vector<std::string> warnings;
        auto prefs = Preferences::open(path, [&](const std::string& m) { warnings.push_back(m); });
        ASSERT_TRUE(warnings.empty()) << "round " << round << ": " << warnings.front();
        ASSERT_FALSE(fs::exists(path + ".corrupt")) << "round " << round;
        const int value = prefs.getInt("skin");
        // With written 41 and writing 42, both 41 and 42 pass. If no flush returned, the lower
        // bound is the previous round's value; if no set began either, both bounds are that value
        // and the file must be unchanged.
        ASSERT_GE(value, written >= 0 ? written : onDisk) << "round " << round;
        ASSERT_LE(value, writing >= 0 ? writing : onDisk) << "round " << round;
        // The counters differ exactly when the kill fell between starting a set and noting its
        // flush, which is the window this test is after.
        if (writing != written) ++midWriteKills;
        onDisk = value;
    }

    EXPECT_EQ(shared->warned.load(), 0) << "a writer's save failed";
    EXPECT_GT(onDisk, 0) << "the writer never got a value to disk";
    EXPECT_GT(midWriteKills, 0) << "no kill landed during a save, so nothing was tested";
    // Each later open cleared the temp file its killed predecessor left behind.
    EXPECT_EQ(listDir(), std::vector<std::string>{"prefs.json"});
    // Placement new has no matching delete, so the destructor is called by hand, and before the
    // mapping that holds the object goes away.
    shared->~Shared();
    ::munmap(mem, sizeof(Shared));
}

}  // namespace
