#pragma once
// Limits on what outside JSON (content, scripts, preferences) may do to us: nlohmann's copies, dumps
// and comparisons recurse, so nesting is bounded before a document is used, and messages quote only a
// short excerpt of a value, however large it is.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

constexpr int kMaxJsonDepth = 256;

// The byte offset of the first bracket that opens one level too many, if any.
std::optional<size_t> jsonTooDeepAt(std::string_view text, int maxDepth = kMaxJsonDepth);
// nlohmann::json::parse, with nesting bounded: throws nlohmann::json::exception (parse_error with the
// offending byte when nested too deep).
nlohmann::json parseBoundedJson(std::string_view text);

// A short, single-line rendering of a value for messages ("[1, [2, …], …]").
std::string jsonExcerpt(const nlohmann::json& value, size_t maxChars = 60);

}  // namespace rc
