/*
 * Queues changes under a mutex and lets one thread merge them into the document and write it out
 * whole. set(), flush() and the destructor pass the collected failures to the report callback on
 * their caller's thread. queued_ and written_ count changes, which lets flush() wait for those
 * made before it.
 */
#include "platform/prefs/prefs_writer.h"

#include <utility>

namespace rc {

PrefsWriter::PrefsWriter(std::string path, PrefsDocument doc, WriteFn write, ReportFn report)
    : path_(std::move(path)),
      doc_(std::move(doc)),
      write_(std::move(write)),
      report_(std::move(report)),
      thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
    report(std::move(failures_));
}

void PrefsWriter::set(const std::string& key, std::variant<int, float> value) {
    std::vector<std::string> failures;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({key, value});
        ++queued_;
        failures.swap(failures_);
    }
    changed_.notify_all();
    // Called without the lock, so the callback may itself call set().
    report(std::move(failures));
}

void PrefsWriter::flush() {
    std::vector<std::string> failures;
    {
        std::unique_lock lock(mutex_);
        // Fixed here, so that changes arriving later do not raise the goal.
        const std::uint64_t target = queued_;
        changed_.wait(lock, [&] { return written_ >= target; });
        failures.swap(failures_);
    }
    report(std::move(failures));
}

void PrefsWriter::run() {
    std::vector<Change> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !queue_.empty() || closing_; });
        if (queue_.empty()) return;  // closing, and everything is written
        // Everything queued so far goes into one write; the emptied batch lends its room to the queue.
        batch.clear();
        batch.swap(queue_);
        const std::uint64_t upTo = queued_;
        lock.unlock();

        // Applied in queue order, so the last int or float set for a key wins.
        for (Change& c : batch) {
            if (const int* i = std::get_if<int>(&c.value))
                doc_.ints[std::move(c.key)] = *i;
            else
                doc_.floats[std::move(c.key)] = std::get<float>(c.value);
        }
        std::string problem = write_(path_, doc_.encode());

        lock.lock();
        // Counts a failed write as well, or flush() would wait forever; the changes stay in doc_
        // and go out with the next write.
        written_ = upTo;
        if (!problem.empty()) failures_.push_back(std::move(problem));
        changed_.notify_all();
    }
}

void PrefsWriter::report(std::vector<std::string> failures) const {
    for (const std::string& f : failures) report_(f);
}

}  // namespace rc
