/*
 * Translates preferences text into a PrefsDocument and back. decodePrefs() parses the JSON and
 * checks the format tag and version before it touches its outputs, then sorts the top-level
 * sections into ints, floats and others. encode() writes the same layout, using the same tag and
 * version. A bad entry costs only itself, while a bad header rejects the whole text.
 */
#include "platform/prefs/prefs_document.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/json_guard.h"

namespace rc {
namespace {

using Json = nlohmann::json;

constexpr const char* kFormatTag = "ragclash-prefs";
constexpr int kVersion = 1;

std::optional<int> asInt32(const Json& v) {
    // The unsigned case comes first because is_number_integer() is true for it too: read as int64,
    // 18446744073709551615 would become -1 and pass the range check. A form such as 3.0 counts as
    // a float and gives nullopt.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max())
            return static_cast<int>(s);
    }
    return std::nullopt;
}

std::optional<float> asFloat(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    // Whole numbers such as 5 are accepted as well. 1e39 fits a double but not a float; it becomes
    // infinity here and is refused below.
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// The shortest decimal that reads back as the same float, so the file says 0.1 rather than
// 0.10000000149011612. Falls back to the float's exact double value, which always round-trips.
double decimalFor(float f) {
    char buf[64];
    const auto printed = std::to_chars(buf, buf + sizeof buf, f);
    if (printed.ec == std::errc()) {
        double d = 0.0;
        const auto parsed = std::from_chars(buf, printed.ptr, d);
        // 0.1f prints as "0.1", which parses to the double 0.1 and narrows back to the same float.
        // The sign is compared separately because -0.0 == 0.0.
        if (parsed.ec == std::errc() && parsed.ptr == printed.ptr && static_cast<float>(d) == f &&
            std::signbit(d) == std::signbit(f))
            return d;
    }
    return static_cast<double>(f);
}

}  // namespace

std::string decodePrefs(const std::string& text, PrefsDocument& out, std::vector<std::string>& dropped) {
    if (text.empty()) return "the file is empty";
    Json doc;
    try {
        doc = parseBoundedJson(text);
    } catch (const Json::parse_error& e) {
        return "not valid JSON (near byte " + std::to_string(e.byte) + ")";
    } catch (const Json::exception& e) {  // well-formed but unreadable, such as 1e999
        return std::string("unreadable JSON: ") + e.what();
    }
    if (!doc.is_object()) return "top level is not a JSON object";

    const auto format = doc.find("format");
    // is_string() must come before get(), which throws on another type, and no handler surrounds
    // this code.
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormatTag)
        return std::string("\"format\" is not \"") + kFormatTag + "\"";

    const auto version = doc.find("version");
    // An empty optional differs from any int, so "1" or 1.0 is refused just like 2.
    if (version == doc.end() || asInt32(*version) != kVersion)
        return "unsupported \"version\" " +
               (version == doc.end() ? std::string("(missing)") : jsonExcerpt(*version));

    for (const auto& [section, value] : doc.items()) {
        if (section == "format" || section == "version") continue;
        const bool isInt = section == "int";
        if (!isInt && section != "float") {
            out.others.emplace_back(section, value.dump());
            continue;
        }
        if (!value.is_object()) {
            dropped.push_back("\"" + section + "\" (not an object)");
            continue;
        }
        for (const auto& [key, entry] : value.items()) {
            if (isInt) {
                if (const auto i = asInt32(entry)) {
                    out.ints[key] = *i;
                    continue;
                }
            } else if (const auto f = asFloat(entry)) {
                out.floats[key] = *f;
                continue;
            }
            // Reached only when the conversion failed, since each success continues the loop.
            // 2147483648 under "int" ends up here, one past the largest int.
            dropped.push_back("\"" + section + "\" entry " + Json(key).dump() + " = " +
                              jsonExcerpt(entry, 30) +
                              (isInt ? " (not a 32-bit integer)" : " (not a finite float)"));
        }
    }
    return {};
}

std::string PrefsDocument::encode() const {
    // Written by hand, key by key in one pass: building a JSON document costs more than linear time.
    auto key = [](const std::string& k) {
        // Replaces invalid UTF-8 in a key; the default handler would throw, and PrefsWriter::run()
        // calls encode() without a catch.
        return Json(k).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    std::string text = std::string("{\n  \"format\": \"") + kFormatTag +
                       "\",\n  \"version\": " + std::to_string(kVersion) + ",\n  \"int\": {";
    char buf[64];
    // The first entry gets a bare newline and later ones a comma as well, so no comma trails; an
    // empty map closes as {}.
    const char* sep = "\n";
    for (const auto& [k, value] : ints) {
        const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        text.append(sep).append("    ").append(key(k)).append(": ").append(buf, end);
        sep = ",\n";
    }
    text += ints.empty() ? "}" : "\n  }";
    text += ",\n  \"float\": {";
    sep = "\n";
    for (const auto& [k, value] : floats) {
        std::string number(buf, std::to_chars(buf, buf + sizeof buf, decimalFor(value)).ptr);
        if (number.find_first_of(".e") == std::string::npos)
            number += ".0";  // stays a float, and -0 stays -0
        text.append(sep).append("    ").append(key(k)).append(": ").append(number);
        sep = ",\n";
    }
    text += floats.empty() ? "}" : "\n  }";
    // These values are the JSON text decodePrefs() kept, so unlike the keys they go in unescaped.
    for (const auto& [k, value] : others) text.append(",\n  ").append(key(k)).append(": ").append(value);
    return text + "\n}\n";
}

}  // namespace rc
