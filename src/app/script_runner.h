#pragma once
// Applies driver script actions to a running world, step by step.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/core/world.h"

namespace rc {

class ScriptRunner {
  public:
    ScriptRunner(World& world, std::vector<ScriptAction> actions, std::ostream& dump, std::string scriptName);
    // Applies every action due before physics step `step`; a message naming the line on failure.
    std::optional<std::string> applyUpTo(long step);
    bool finished() const { return next_ >= actions_.size() && tapEnds_.empty(); }
    bool quitRequested() const { return quit_; }

  private:
    std::optional<std::string> apply(const ScriptAction& a, long step);
    struct TapEnd {
        long at;
        int finger;
        float x, y;
    };
    World& world_;
    std::vector<ScriptAction> actions_;
    std::ostream& dump_;
    std::string name_;
    size_t next_ = 0;
    std::vector<TapEnd> tapEnds_;
    bool quit_ = false;
};

}  // namespace rc
