/*
 * Turns script text into a list of actions sorted by step, or into the first error with its line
 * number. Each non-blank line goes through the JSON reader, then through the check for its action
 * key, and only then becomes a ScriptAction. The checks report by throwing, and parseScript
 * catches that per line. The script runner indexes the stored bodies without testing them again,
 * so a key it reads must be checked here first.
 */
#include "app/script.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/core/json_guard.h"

namespace rc {

using nlohmann::json;

namespace {
// Carries a message from any depth of the checks to the catch in parseScript, which adds the line
// number.
struct Bad {
    std::string message;
};

void need(bool ok, const std::string& message) {
    if (!ok) throw Bad{message};
}

// The type test comes first because get<double> on a string throws a JSON error, which the handler
// for Bad would not catch.
bool finiteNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

void checkTouch(const json& t) {
    need(t.is_object(), "\"touch\" must be an object");
    // Each condition tests contains before it indexes: on a const json, operator[] requires the
    // key to exist.
    need(t.contains("finger") && t["finger"].is_number_integer(), "touch needs a whole-number \"finger\"");
    // Both spellings of cancelled pass; the runner maps them to the same phase.
    static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled", "cancelled"};
    need(
        t.contains("phase") && t["phase"].is_string() &&
            std::any_of(std::begin(phases), std::end(phases), [&](const char* p) { return t["phase"] == p; }),
        "touch \"phase\" must be began, moved, stationary, ended or cancelled");
    need(t.contains("x") && finiteNumber(t["x"]) && t.contains("y") && finiteNumber(t["y"]),
         "touch needs numbers \"x\" and \"y\"");
}

void checkTap(const json& t) {
    if (t.is_string()) return need(!t.get<std::string>().empty(), "tap needs a name");
    // The object form holds the tag and nothing else, so a second key is refused.
    need(t.is_object() && t.size() == 1 && t.contains("tag") && t["tag"].is_string(),
         "\"tap\" is a name or {\"tag\": \"...\"}");
}

void checkStick(const json& s) {
    need(s.is_object(), "\"stick\" must be an object");
    need(s.contains("side") && (s["side"] == "left" || s["side"] == "right"),
         "stick \"side\" is left or right");
    // A release needs no position, so x and y are not looked at. "release": false is refused
    // rather than read as a push.
    if (s.contains("release")) return need(s["release"] == true, "stick \"release\" must be true");
    need(s.contains("x") && finiteNumber(s["x"]) && s.contains("y") && finiteNumber(s["y"]),
         "stick needs numbers \"x\" and \"y\" (or \"release\": true)");
}

void checkSet(const json& s) {
    // Only the presence of "value" is checked, so null passes; writing it is left to writePath
    // when the action runs.
    need(s.is_object() && s.contains("path") && s["path"].is_string() && s.contains("value"),
         "\"set\" needs \"path\" and \"value\"");
}

void checkCall(const json& c) {
    need(c.is_object() && c.contains("path") && c["path"].is_string() && c.contains("method") &&
             c["method"].is_string(),
         "\"call\" needs \"path\" (Object:Component) and \"method\"");
    // Finding the object and its component waits until the action runs.
    need(c["path"].get<std::string>().find(':') != std::string::npos,
         "\"call\" path must be Object:Component");
}

void checkDump(const json& d) {
    need(d.is_array(), "\"dump\" must be an array of paths");
    for (auto& p : d) need(p.is_string(), "\"dump\" paths must be strings");
}

// An empty object passes. "house" is accepted here, but applyAdsAction takes it out before the
// rest reaches the fake services.
void checkAds(const json& a) {
    need(a.is_object(), "\"ads\" must be an object");
    for (auto& [k, v] : a.items()) {
        if (k == "result") {
            need(v == "finished" || v == "skipped" || v == "failed",
                 "ads \"result\" is finished, skipped or failed");
        } else {
            need(k == "interstitial" || k == "rewarded" || k == "second" || k == "house",
                 "unknown ads setting \"" + k + "\"");
            need(v.is_boolean(), "ads \"" + k + "\" must be true or false");
        }
    }
}
}  // namespace

std::optional<ScriptError> parseScript(const std::string& text, std::vector<ScriptAction>& out) {
    out.clear();
    int lineNo = 0;
    size_t pos = 0;
    // The <= gives text ending in a newline one more pass, whose empty line is skipped. For "a\n"
    // the size is 2: the first pass moves pos to 2, the second finds no newline and sets it to 3,
    // which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        // Blank lines are skipped after being counted, so error line numbers match the file. With
        // \r in the set, blank lines of a CRLF file are skipped too.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            // The JSON reader takes a NUL for the end of the text and would drop the rest of the line.
            if (size_t nul = line.find('\0'); nul != std::string::npos)
                throw Bad{fmt::format("a NUL byte at column {}", nul + 1)};
            json j;
            // parse_error derives from json::exception, so its handler has to come first or the
            // column would be lost.
            try {
                j = parseBoundedJson(line);
            } catch (const json::parse_error& e) {
                std::string what = e.what();
                size_t colon = what.rfind(": ");
                throw Bad{fmt::format("not valid JSON (at column {}): {}", e.byte,
                                      colon == std::string::npos ? what : what.substr(colon + 2))};
            } catch (const json::exception& e) {  // well-formed but unreadable, such as 1e999
                std::string what = e.what();
                // Drops the library's bracketed prefix: "[id] text" becomes "text".
                size_t bracket = what.find("] ");
                throw Bad{bracket == std::string::npos ? what : what.substr(bracket + 2)};
            }
            need(j.is_object(), "each line must be a JSON object");
            need(j.contains("at") && j["at"].is_number_integer() && j["at"].get<int64_t>() >= 0,
                 "\"at\" must be a whole number of steps, 0 or more");
            ScriptAction a;
            a.at = static_cast<long>(j["at"].get<int64_t>());
            a.line = lineNo;
            int actions = 0;
            for (auto& [key, v] : j.items()) {
                if (key == "at") continue;
                ++actions;
                a.body = v;
                if (key == "touch")
                    checkTouch(v), a.kind = ScriptAction::Kind::Touch;
                else if (key == "tap")
                    checkTap(v), a.kind = ScriptAction::Kind::Tap;
                else if (key == "stick")
                    checkStick(v), a.kind = ScriptAction::Kind::Stick;
                else if (key == "set")
                    checkSet(v), a.kind = ScriptAction::Kind::Set;
                else if (key == "call")
                    checkCall(v), a.kind = ScriptAction::Kind::Call;
                else if (key == "dump")
                    checkDump(v), a.kind = ScriptAction::Kind::Dump;
                else if (key == "ads")
                    checkAds(v), a.kind = ScriptAction::Kind::Ads;
                else if (key == "quit")
                    need(v == true, "\"quit\" must be true"), a.kind = ScriptAction::Kind::Quit;
                else
                    throw Bad{"unknown action \"" + key + "\""};
            }
            // Without this, a line with only "at" would be stored with the default kind, Quit, and
            // a line with two actions would keep just the last one visited.
            need(actions == 1, "each line holds exactly one action besides \"at\"");
            out.push_back(std::move(a));
        } catch (const Bad& b) {
            // out still holds the actions read so far, unsorted, so it is only meant for use when
            // no error comes back.
            return ScriptError{lineNo, b.message};
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return std::nullopt;
}

}  // namespace rc
