/*
 * Feeds parsed script actions into a world as its step count advances. The caller passes the
 * current step to applyUpTo before moving the world on; taps that are due are lifted first, then
 * the sorted list is walked from where the last call stopped. Quit only raises a flag, which the
 * caller has to poll. The world and the dump stream are held by reference and must outlive the
 * runner.
 */
#include "app/script_runner.h"

#include <fmt/format.h>

#include "app/paths.h"
#include "app/platform_glue.h"
#include "platform/core/json_guard.h"
#include "platform/input/input.h"

namespace rc {

using nlohmann::json;

namespace {
constexpr int kTapFinger = 9;  // out of the way of scripted fingers

TouchPhase phaseOf(const std::string& p) {
    if (p == "began") return TouchPhase::Began;
    if (p == "moved") return TouchPhase::Moved;
    if (p == "stationary") return TouchPhase::Stationary;
    if (p == "ended") return TouchPhase::Ended;
    // Takes both "canceled" and "cancelled", the only phases parseScript lets through besides the
    // four above.
    return TouchPhase::Canceled;
}
}  // namespace

ScriptRunner::ScriptRunner(World& world, std::vector<ScriptAction> actions, std::ostream& dump,
                           std::string name)
    : world_(world), actions_(std::move(actions)), dump_(dump), name_(std::move(name)) {}

std::optional<std::string> ScriptRunner::applyUpTo(long step) {
    Input& input = world_.service<Input>();
    // Ends go first so that a new tap finds its finger lifted: taps at steps 10 and 11 give Began
    // at 10, then Ended and Began at 11.
    for (auto it = tapEnds_.begin(); it != tapEnds_.end();) {
        if (it->at <= step) {
            input.injectTouch(it->finger, TouchPhase::Ended, {it->x, it->y});
            it = tapEnds_.erase(it);
        } else {
            ++it;
        }
    }
    while (next_ < actions_.size() && actions_[next_].at <= step) {
        // next_ moves on before the action runs, so a failing action is not tried again by a later
        // call.
        const ScriptAction& a = actions_[next_++];
        if (auto err = apply(a, step)) return fmt::format("{} line {}: {}", name_, a.line, *err);
        // Actions that follow a quit in the same step are not applied.
        if (quit_) break;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::apply(const ScriptAction& a, long step) {
    // The lookups below rely on parseScript having checked this value's shape; they do not test
    // for missing keys.
    const json& b = a.body;
    Input& input = world_.service<Input>();
    switch (a.kind) {
        case ScriptAction::Kind::Touch:
            input.injectTouch(b["finger"].get<int>(), phaseOf(b["phase"].get<std::string>()),
                              {b["x"].get<float>(), b["y"].get<float>()});
            return std::nullopt;
        case ScriptAction::Kind::Tap: {
            GameObject* o = b.is_string() ? world_.find(b.get<std::string>())
                                          : world_.findWithTag(b["tag"].get<std::string>());
            if (!o) return fmt::format("tap: no active object {}", jsonExcerpt(b));
            std::string err;
            auto p = tapScreenPoint(world_, *o, err);
            if (!p) return "tap: " + err;
            input.injectTouch(kTapFinger, TouchPhase::Began, *p);
            // Counts from the step of this call, not from a.at, so a tap applied late still gets
            // its full length: one due at 12 but applied at 14 ends at 15.
            tapEnds_.push_back({step + 1, kTapFinger, p->x, p->y});
            return std::nullopt;
        }
        case ScriptAction::Kind::Stick: {
            PadSide side = b["side"] == "left" ? PadSide::Left : PadSide::Right;
            if (b.contains("release"))
                input.releaseStick(side);
            else
                input.injectStick(side, {b["x"].get<float>(), b["y"].get<float>()});
            return std::nullopt;
        }
        case ScriptAction::Kind::Set:
            if (auto err = writePath(world_, b["path"].get<std::string>(), b["value"])) return "set: " + *err;
            return std::nullopt;
        case ScriptAction::Kind::Call: {
            std::string err;
            Component* c = componentAt(world_, b["path"].get<std::string>(), err);
            if (!c) return "call: " + err;
            if (!c->invokeMethod(b["method"].get<std::string>()))
                return fmt::format("call: {} has no method '{}'", c->className(),
                                   b["method"].get<std::string>());
            return std::nullopt;
        }
        case ScriptAction::Kind::Dump: {
            // The ordered type keeps the paths in script order instead of sorting them by name. A
            // path listed twice gives one entry.
            nlohmann::ordered_json values = nlohmann::ordered_json::object();
            for (auto& p : b) values[p.get<std::string>()] = readPath(world_, p.get<std::string>());
            nlohmann::ordered_json line = nlohmann::ordered_json::object();
            // This is the step the script asked for, which can be lower than the step the dump ran
            // at.
            line["at"] = a.at;
            line["values"] = values;
            dump_ << line.dump() << "\n";
            // Flushed per line so that a program reading the output gets each dump at once.
            dump_.flush();
            return std::nullopt;
        }
        case ScriptAction::Kind::Ads:
            return applyAdsAction(world_, b);
        case ScriptAction::Kind::Quit:
            quit_ = true;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace rc
