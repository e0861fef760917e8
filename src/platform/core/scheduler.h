#pragma once
// Delayed and repeating calls of behaviour methods by name, in scaled game time.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace rc {

class Behaviour;
class Log;

class Scheduler {
  public:
    void add(Behaviour* target, const std::string& method, double due, float repeat);
    void cancel(const Behaviour* target, const std::string* method);  // null method: all of them
    bool pending(const Behaviour* target, const std::string& method) const;
    // Runs every call due by `now`, earliest first (ties in the order they were scheduled).
    void runDue(double now, Log& log);
    void clear() { calls_.clear(); }
    size_t size() const { return calls_.size(); }

  private:
    struct Call {
        Handle<Behaviour> target;
        std::string method;
        double due;
        float repeat;  // < 0: once
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};

}  // namespace rc
