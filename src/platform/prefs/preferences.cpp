/*
 * Keeps settings in two maps in memory and, for a store with a usable file, passes each change on
 * to a writer. Opening runs in a fixed order: load settles the real file, the starting values and
 * whether the file may be written, then any repair is saved, and only then is the writer made.
 * Getters read the maps alone, while setters check their input, change the map and then tell the
 * writer. A null writer marks a store whose changes stay in memory, so the setters and flush test
 * for it. Problems found here go out as warnings, and the store carries on.
 */
#include "platform/prefs/preferences.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "platform/prefs/prefs_files.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Takes the callback as an argument instead of being a member, so the function made by
// saveFailures can use it with no Preferences to point to.
void deliver(const Preferences::WarnFn& warn, const std::string& message) {
    if (warn)
        warn(message);
    else
        std::fprintf(stderr, "preferences: %s\n", message.c_str());
}

}  // namespace

// target_ copies path_, not the parameter, which has been moved from by then. This relies on path_
// being declared before target_ in the class.
Preferences::Preferences(std::string path, WarnFn warn)
    : path_(std::move(path)), target_(path_), warn_(std::move(warn)) {}

Preferences Preferences::inMemory() { return Preferences({}, {}); }

Preferences Preferences::inMemory(WarnFn warn) { return Preferences({}, std::move(warn)); }

Preferences Preferences::open(const std::string& path, WarnFn warn, WriteFn write) {
    Preferences prefs(path, std::move(warn));
    if (path.empty()) {
        prefs.warn("no preferences file given; settings will not be saved");
        return prefs;
    }
    // Must run before the lines below, which depend on the target_, doc_ and memoryOnly_ it leaves
    // behind.
    const bool rewrite = prefs.load();
    // Leaving before a writer exists is what protects the file. No repair is skipped, since load
    // does not ask for one when memoryOnly_ is set.
    if (prefs.memoryOnly_) return prefs;
    if (!write) write = writeAtomically;
    const PrefsWriter::ReportFn report = prefs.saveFailures();
    // An empty string from write means success; anything else is the reason it failed, which is
    // reported while opening goes on. This has to come before write is moved into the writer.
    if (rewrite)  // before the game runs, so done here and now
        if (const std::string problem = write(prefs.target_, prefs.doc_.encode()); !problem.empty())
            report(problem);
    prefs.writer_ = std::make_unique<PrefsWriter>(prefs.target_, prefs.doc_, std::move(write), report);
    return prefs;
}

bool Preferences::load() {
    const fs::path parent = fs::path(path_).parent_path();
    // A bare file name such as "prefs.json" has an empty parent, and there is no folder to create.
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) {
            warn("could not create folder " + inQuotes(parent.string()) +
                 " for preferences: " + ec.message() + "; using defaults");
            return false;
        }
    }
    // A link stays a link: saves replace the file it points to.
    std::error_code ec;
    if (fs::is_symlink(path_, ec)) {
        const fs::path resolved = fs::canonical(path_, ec);
        if (!ec) target_ = resolved.string();
    }
    // From here the work is done on target_, so a link has to be resolved first. Warnings still
    // name path_, the one the caller gave.
    removeStaleTemps(target_);

    struct stat st {};
    if (::stat(target_.c_str(), &st) != 0) {
        // A file that does not exist yet is the normal first run, so it gets defaults without a
        // warning.
        if (errno == ENOENT) return false;
        warn("could not read preferences file " + inQuotes(path_) + ": " + errnoText(errno) +
             "; using defaults");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {  // a FIFO would block every read and write for ever
        memoryOnly_ = true;
        warn("preferences file " + inQuotes(path_) +
             " is not a regular file; using defaults, and changes are kept only until the game closes");
        return false;
    }
    // 0222 covers the write bits of owner, group and others: mode 0444 gives 0 and counts as
    // read-only, 0644 gives 0200 and does not. There is no return here, because the values can
    // still be read.
    if ((st.st_mode & 0222) == 0) {
        memoryOnly_ = true;
        warn("preferences file " + inQuotes(path_) +
             " is read-only; it is left as it is, and changes are kept only until the game closes");
    }

    std::string text;
    const int err = readWholeFile(target_, text);
    if (err != 0) {
        warn("could not read preferences file " + inQuotes(path_) + ": " + errnoText(err) +
             "; using defaults");
        return false;
    }

    // Decoding goes into a local document, so a file that turns out unusable leaves nothing half
    // read in doc_.
    PrefsDocument file;
    std::vector<std::string> dropped;
    const std::string problem = decodePrefs(text, file, dropped);
    if (problem.empty()) {
        doc_ = std::move(file);
        return !dropped.empty() && keepTheRest(dropped);
    }
    // Only a read-only file gets here with memoryOnly_ set, and it must not be renamed.
    if (memoryOnly_) {
        warn("preferences file " + inQuotes(path_) + " is unusable (" + problem + "); using defaults");
        return false;
    }
    int moveErr = 0;
    // With false the file itself is moved away; keepTheRest passes true to leave it in place under
    // a second name as well. An empty result means failure, with the error number in moveErr.
    const std::string movedTo = setAside(target_, false, moveErr);
    warn("preferences file " + inQuotes(path_) + " is unusable (" + problem + "); " +
         (movedTo.empty() ? "could not set it aside: " + errnoText(moveErr)
                          : "moved it to " + inQuotes(movedTo)) +
         "; using defaults");
    return false;
}

// Asks for the rewrite at opening only once a copy of the original exists. If the copy fails or
// the store is memory-only, it returns false and the good entries are still used.
bool Preferences::keepTheRest(const std::vector<std::string>& dropped) {
    std::string list;
    for (const auto& d : dropped) list += (list.empty() ? "" : "; ") + d;
    std::string where;
    bool rewrite = false;
    if (!memoryOnly_) {
        // A second name keeps the original bytes while the file itself is rewritten without them.
        int err = 0;
        const std::string copy = setAside(target_, true, err);
        rewrite = !copy.empty();
        where = rewrite ? "; the original is kept as " + inQuotes(copy)
                        : "; could not keep a copy of the original: " + errnoText(err);
    }
    warn("preferences file " + inQuotes(path_) + ": dropped " + list + "; kept the other entries" + where);
    return rewrite;
}

// Copies what it needs: the writer outlives moves of the store.
PrefsWriter::ReportFn Preferences::saveFailures() const {
    return [path = path_, warn = warn_](const std::string& problem) {
        deliver(warn, "could not save preferences to " + inQuotes(path) + " (" + problem +
                          "); the change is kept for this session");
    };
}

// The dumped text is thrown away: the call is made because dump throws on invalid UTF-8, as for a
// key holding the single byte 0xFF.
bool Preferences::acceptKey(const std::string& key) const {
    // The file is JSON, so keys must be valid UTF-8; one bad key would make every later save fail.
    try {
        (void)Json(key).dump();
        return true;
    } catch (const Json::exception&) {
        warn("refusing preference key that is not valid UTF-8");
        return false;
    }
}

void Preferences::warn(const std::string& message) const { deliver(warn_, message); }

// Uses find because operator[] would add the missing key. After setFloat("volume", 0.5f),
// getInt("volume", 7) still returns 7.
int Preferences::getInt(const std::string& key, int defaultValue) const {
    const auto it = doc_.ints.find(key);
    return it == doc_.ints.end() ? defaultValue : it->second;
}

float Preferences::getFloat(const std::string& key, float defaultValue) const {
    const auto it = doc_.floats.find(key);
    return it == doc_.floats.end() ? defaultValue : it->second;
}

bool Preferences::hasKey(const std::string& key) const {
    return doc_.ints.count(key) != 0 || doc_.floats.count(key) != 0;
}

void Preferences::setInt(const std::string& key, int value) {
    if (!acceptKey(key)) return;
    doc_.ints[key] = value;
    // The map is changed first and whether or not there is a writer, so a read straight after a
    // set sees the new value even if saving later fails.
    if (writer_) writer_->set(key, value);
}

void Preferences::setFloat(const std::string& key, float value) {
    // JSON has no number for NaN or infinity, so they are stopped before they reach the map. In
    // the message NaN is tested first, because it would fail value > 0 and be named -inf.
    if (!std::isfinite(value)) {
        warn("refusing to store " +
             std::string(std::isnan(value) ? "NaN"
                         : value > 0       ? "+inf"
                                           : "-inf") +
             " for \"" + key + "\"; keeping the old value");
        return;
    }
    if (!acceptKey(key)) return;
    doc_.floats[key] = value;
    if (writer_) writer_->set(key, value);
}

void Preferences::flush() {
    if (writer_) writer_->flush();
}

std::optional<double> Preferences::stored(const std::string& key) const {
    // A key can be in both maps: after setFloat("x", 1.5f) and setInt("x", 2) this gives 2. A
    // double holds either type exactly, so nothing is rounded.
    if (const auto it = doc_.ints.find(key); it != doc_.ints.end()) return it->second;
    if (const auto it = doc_.floats.find(key); it != doc_.floats.end()) return it->second;
    return std::nullopt;
}

const std::string& Preferences::path() const { return path_; }

}  // namespace rc
