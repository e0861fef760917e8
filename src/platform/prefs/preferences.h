#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rc {

// Small key/value settings kept across runs (chosen skin, high score, volumes...).
// Every set is written to disk at once and atomically, so a crash or power cut can lose at most the
// change in flight, never the rest of the file. Problems are reported through WarnFn, never thrown.
// One thread at a time per store.
class Preferences {
  public:
    using WarnFn = std::function<void(const std::string&)>;

    // In-memory store: never touches disk (headless default). Without `warn`, warnings go to stderr.
    static Preferences inMemory();
    static Preferences inMemory(WarnFn warn);

    // File-backed store at `path`; parent folders are created if missing. A missing file is an empty
    // store. A file that cannot be understood is renamed to path + ".corrupt" (or ".corrupt.N", never
    // replacing an earlier one), defaults are used and `warn` is called once. A file with some bad
    // entries keeps the others: the original is kept as ".corrupt" and the file rewritten without
    // them. A read-only or non-regular file is left alone and changes stay in memory.
    static Preferences open(const std::string& path, WarnFn warn = {});

    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = default;
    // Two live copies of one file would silently overwrite each other's changes.
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Ints and floats live in separate maps; each getter reads only its own.
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool hasKey(const std::string& key) const;  // in either map

    // Both write the whole store through to disk before returning. If that fails the new value is
    // still kept for this session and `warn` says why.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);  // NaN/inf are refused, old value kept

    // Value for dumps: the int if the key has one, otherwise the float.
    std::optional<double> stored(const std::string& key) const;

    const std::string& path() const;  // empty for in-memory

  private:
    Preferences(std::string path, WarnFn warn);

    void load();
    void keepTheRest(const std::vector<std::string>& dropped);
    std::string encode() const;
    void save();
    bool acceptKey(const std::string& key) const;
    void warn(const std::string& message) const;

    std::string path_;
    std::string target_;       // where the file really is: a symlink's target
    bool memoryOnly_ = false;  // a read-only or non-regular file: changes last until the game closes
    WarnFn warn_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::vector<std::pair<std::string, std::string>> others_;  // top-level keys of later versions, as JSON
};

}  // namespace rc
