/*
 * Keeps delayed calls in an unsorted list; runDue() scans it for the earliest due call, runs that
 * and scans again. Each call holds a Handle to its behaviour, so one whose target is gone is
 * dropped without running. Cancelling only sets a flag, and flagged entries are removed at the end
 * of runDue(), because a method being run may itself add or cancel calls.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"

namespace rc {

void Scheduler::add(Behaviour* target, const std::string& method, double due, float repeat) {
    calls_.push_back({Handle<Behaviour>(target), method, due, repeat, nextOrder_++});
}

void Scheduler::cancel(const Behaviour* target, const std::string* method) {
    for (auto& c : calls_)
        if (c.target.get() == target && (!method || c.method == *method)) c.cancelled = true;
}

bool Scheduler::pending(const Behaviour* target, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.get() == target && c.method == method;
    });
}

void Scheduler::runDue(double now, Log& log) {
    const double eps = 1e-5;  // float step lengths never add up exactly
    for (;;) {
        // The earliest due call; ties go to the one scheduled first.
        Call* next = nullptr;
        for (auto& c : calls_) {
            if (c.cancelled || c.due > now + eps) continue;
            if (!next || c.due < next->due || (c.due == next->due && c.order < next->order)) next = &c;
        }
        if (!next) break;
        // The method name is copied and the entry updated before the call, since invokeMethod()
        // may add calls and a growing vector would leave next dangling.
        Behaviour* target = next->target.get();
        std::string method = next->method;
        if (!target) {
            next->cancelled = true;
        } else if (next->repeat >= 0) {
            // A zero rate would run forever within one frame: it repeats once a frame instead.
            next->due = next->repeat > 0 ? next->due + next->repeat : now + 1e-6;
            // A new order number puts the repeat behind calls already waiting for the same time.
            next->order = nextOrder_++;
        } else {
            next->cancelled = true;
        }
        if (target && !target->invokeMethod(method)) {
            log.error(std::string("No method named '") + method + "' on " + target->className());
            cancel(target, &method);
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace rc
