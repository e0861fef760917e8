#pragma once
// Writes a preferences file on a thread of its own, so that a set on the game's thread costs a queue
// push and never a serialisation or a disk write, however large the file.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/prefs/prefs_document.h"

namespace rc {

class PrefsWriter {
  public:
    // Puts `text` in the file at `path`; returns what went wrong, empty on success.
    using WriteFn = std::function<std::string(const std::string& path, const std::string& text)>;
    // Told of each write that failed; always called on the store's own thread, never the writer's.
    using ReportFn = std::function<void(const std::string& problem)>;

    // `doc` is what the file holds now; the writer keeps its own copy and brings it up to date.
    PrefsWriter(std::string path, PrefsDocument doc, WriteFn write, ReportFn report);
    // Writes whatever is still queued, reports, and ends the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Hand one change over; returns at once. Failures reported since the last call are passed on.
    void set(const std::string& key, std::variant<int, float> value);
    // Returns once every change handed over so far is on disk, or its write has failed and been reported.
    void flush();

  private:
    struct Change {
        std::string key;
        std::variant<int, float> value;
    };

    void run();
    void report(std::vector<std::string> failures) const;

    const std::string path_;
    PrefsDocument doc_;  // the writer thread's own
    const WriteFn write_;
    const ReportFn report_;

    std::mutex mutex_;
    std::condition_variable changed_;  // a change queued, a write done, or closing
    // Guarded by mutex_:
    std::vector<Change> queue_;
    std::vector<std::string> failures_;
    std::uint64_t queued_ = 0;   // changes handed over so far
    std::uint64_t written_ = 0;  // of those, the ones whose write has finished
    bool closing_ = false;

    std::thread thread_;  // last, so that it starts once everything above is ready
};

}  // namespace rc
