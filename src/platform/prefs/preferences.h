#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/prefs_document.h"
#include "platform/prefs/prefs_writer.h"

namespace rc {

// Small key/value settings kept across runs (chosen skin, high score, volumes...).
// Reads and sets work on the store's own maps and cost O(log n). A file-backed store hands each set
// to a writer thread, which writes the whole file atomically (temporary file, fsync, rename, fsync
// of the folder), one write for each burst of sets: a crash or power cut can lose the changes not yet
// written, never the rest of the file. flush() and closing the store wait until every change is on
// disk. Problems are reported through WarnFn, never thrown, and always on the store's own thread.
// One thread at a time per store.
class Preferences {
  public:
    using WarnFn = std::function<void(const std::string&)>;
    using WriteFn = PrefsWriter::WriteFn;

    // In-memory store: never touches disk (headless default). Without `warn`, warnings go to stderr.
    static Preferences inMemory();
    static Preferences inMemory(WarnFn warn);

    // File-backed store at `path`; parent folders are created if missing. A missing file is an empty
    // store. A file that cannot be understood is renamed to path + ".corrupt" (or ".corrupt.N", never
    // replacing an earlier one), defaults are used and `warn` is called once. A file with some bad
    // entries keeps the others: the original is kept as ".corrupt" and the file rewritten without
    // them. A read-only or non-regular file is left alone and changes stay in memory.
    // `write` puts the finished text on disk (default: the atomic replacement); tests hold it up.
    static Preferences open(const std::string& path, WarnFn warn = {}, WriteFn write = {});

    // Closing waits until every change is on disk (see flush).
    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = default;
    // Two live copies of one file would silently overwrite each other's changes.
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Ints and floats live in separate maps; each getter reads only its own.
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool hasKey(const std::string& key) const;  // in either map

    // Both return at once; the file follows within about one write's time. If the write fails the
    // new value is still kept for this session and `warn` says why, at a later set, flush or close.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);  // NaN/inf are refused, old value kept

    // Returns once every change made so far is on disk, or its failure has been warned of.
    void flush();

    // Value for dumps: the int if the key has one, otherwise the float.
    std::optional<double> stored(const std::string& key) const;

    const std::string& path() const;  // empty for in-memory

  private:
    Preferences(std::string path, WarnFn warn);

    bool load();  // true: entries were dropped and the file is to be rewritten without them
    bool keepTheRest(const std::vector<std::string>& dropped);
    PrefsWriter::ReportFn saveFailures() const;
    bool acceptKey(const std::string& key) const;
    void warn(const std::string& message) const;

    std::string path_;
    std::string target_;       // where the file really is: a symlink's target
    bool memoryOnly_ = false;  // a read-only or non-regular file: changes last until the game closes
    WarnFn warn_;
    PrefsDocument doc_;                    // what reads see, always up to date
    std::unique_ptr<PrefsWriter> writer_;  // none for a store that never writes
};

}  // namespace rc
