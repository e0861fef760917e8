/*
 * Limits how deeply JSON may nest before the recursive work starts, and renders values as short
 * text for error messages. parseBoundedJson() scans the raw text first and reports excess depth as
 * the library's own parse_error, so callers handle it like a syntax error.
 */
#include "platform/core/json_guard.h"

#include <fmt/format.h>

namespace rc {

using nlohmann::json;

// Brackets inside strings don't count, and mismatched ones are left to the parser. With a limit of
// 2, "[[[" returns offset 2, which parseBoundedJson() reports as byte 3.
std::optional<size_t> jsonTooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

json parseBoundedJson(std::string_view text) {
    if (auto at = jsonTooDeepAt(text))
        throw json::parse_error::create(101, *at + 1,
                                        fmt::format("nested deeper than {} levels", kMaxJsonDepth), nullptr);
    return json::parse(text);
}

namespace {
constexpr int kExcerptDepth = 3;

void putExcerpt(const json& v, std::string& out, size_t limit, int depth) {
    if (out.size() > limit) return;
    if (v.is_string()) {
        // Cut before quoting; a cut through a UTF-8 sequence is replaced, never thrown about.
        const auto& s = v.get_ref<const std::string&>();
        // Takes one byte more than the room left, so a long string pushes `out` past the limit and
        // jsonExcerpt() knows to cut. With limit 40 and 10 bytes written, that is 31 bytes.
        out += json(s.substr(0, limit + 1 - std::min(limit, out.size())))
                   .dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    const bool array = v.is_array();
    if (v.empty()) {
        out += array ? "[]" : "{}";
        return;
    }
    if (depth >= kExcerptDepth) {
        out += array ? "[…]" : "{…}";
        return;
    }
    out += array ? '[' : '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // Stops early, so a huge array costs little more than its excerpt.
        if (out.size() > limit) break;
        if (!first) out += ", ";
        first = false;
        if (!array) out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ": ";
        putExcerpt(*it, out, limit, depth + 1);
    }
    out += array ? ']' : '}';
}
}  // namespace

// maxChars counts bytes, and the ellipsis comes on top of it.
std::string jsonExcerpt(const json& value, size_t maxChars) {
    std::string out;
    putExcerpt(value, out, maxChars, 0);
    if (out.size() > maxChars) {
        out.resize(maxChars);
        // Don't leave half a UTF-8 sequence at the cut.
        size_t lead = out.size();
        while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
        // Drops an incomplete last character: if the cut leaves only the first byte of a two-byte
        // "é", 1 is less than 2 and that byte goes too.
        if (lead > 0 && static_cast<unsigned char>(out[lead - 1]) >= 0xC0) {
            const auto c = static_cast<unsigned char>(out[lead - 1]);
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (out.size() - (lead - 1) < length) out.resize(lead - 1);
        }
        out += "…";
    }
    return out;
}

}  // namespace rc
