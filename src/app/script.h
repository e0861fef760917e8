#pragma once
// Driver scripts: JSON Lines, one action per line, applied just before physics step "at".
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rc {

struct ScriptAction {
    enum class Kind { Touch, Tap, Stick, Set, Call, Dump, Ads, Quit };
    long at = 0;
    int line = 0;  // 1-based line in the file
    Kind kind = Kind::Quit;
    nlohmann::json body;  // the action's value, already checked for shape
};

struct ScriptError {
    int line;
    std::string message;
};

// Parses the whole text; actions come back ordered by step, file order within a step.
std::optional<ScriptError> parseScript(const std::string& text, std::vector<ScriptAction>& out);

}  // namespace rc
