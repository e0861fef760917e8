/*
 * Turns the JSON files of one folder into parsed values, project settings, scenes, template
 * objects and assets. file() reads a path from disk through putFile(), which keeps either the
 * parsed value or an error text, so later calls get the same answer without touching the disk.
 * loadProject() works from that cache and turns a FieldError thrown by its helpers into a
 * LoadError that carries the JSON path. Scenes and templates go to a SceneBuilder made for the one
 * call, while assets have a cache of their own, filled by loaders from the ClassRegistry.
 */
#include "platform/core/content.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/fields.h"
#include "platform/core/json_guard.h"
#include "platform/core/registry.h"
#include "platform/core/scene_builder.h"
#include "platform/core/value_limits.h"

namespace rc {

using nlohmann::json;

Content::Content(std::string dir) : dir_(std::move(dir)) {}

namespace {
std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return fmt::format("line {} column {}", line, col);
}
}  // namespace

void Content::putFile(const std::string& relPath, const std::string& text) {
    // Both maps drop the path first, so it ends up in one of them and a replaced file cannot keep
    // its old error. The cache also lets go of the value that file() returned for this path
    // earlier, so don't hold that pointer across a call.
    files_.erase(relPath);
    fileErrors_.erase(relPath);
    try {
        files_[relPath] = std::make_shared<json>(parseBoundedJson(text));
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        size_t colon = what.rfind(": ");
        // The parser counts bytes from 1 and lineAndColumn() takes an offset from 0, hence the
        // minus one; a byte of 0 stays 0.
        fileErrors_[relPath] =
            fmt::format("JSON syntax error at {}: {}", lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0),
                        colon == std::string::npos ? what : what.substr(colon + 2));
    } catch (const json::exception& e) {
        // Well-formed but unreadable, such as a number too large for a double.
        std::string what = e.what();
        // The library starts its messages with a tag in square brackets, which is cut off here.
        size_t bracket = what.find("] ");
        fileErrors_[relPath] =
            fmt::format("JSON error: {}", bracket == std::string::npos ? what : what.substr(bracket + 2));
    }
}

const json* Content::file(const std::string& relPath, std::string& error) {
    if (!files_.contains(relPath) && !fileErrors_.contains(relPath)) {
        std::ifstream in(dir_ + "/" + relPath, std::ios::binary);
        // A file that cannot be opened is not remembered, so the next call tries the disk again. A
        // syntax error stays until putFile() replaces the text.
        if (!in) {
            error = "cannot open the file";
            return nullptr;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        putFile(relPath, ss.str());
    }
    if (auto e = fileErrors_.find(relPath); e != fileErrors_.end()) {
        error = e->second;
        return nullptr;
    }
    return files_[relPath].get();
}

namespace {
// Project numbers are read as content numbers are: the JSON type first, then the range, so nothing
// out of range is ever converted.
double projectNumber(const json& v, const std::string& at, double lo, double hi, const char* what) {
    if (!v.is_number()) throw FieldError(at, std::string(what) + " must be a number, not " + jsonExcerpt(v));
    const double d = v.get<double>();
    // The range test is negated so that NaN, which fails both comparisons, is refused as well.
    // Callers narrow to float only after this has passed.
    if (!(d >= lo && d <= hi))
        throw FieldError(at, fmt::format("{} must be from {} to {}, not {}", what, lo, hi, d));
    return d;
}

// 3.0 is refused because its JSON type is not an integer. The limit of 31 keeps the shifts of 1u
// in loadProject() within 32 bits.
int layerNumber(const json& v, const std::string& at) {
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 31)
        throw FieldError(at, "layers are whole numbers 0 to 31, not " + jsonExcerpt(v));
    return v.get<int>();
}

std::string text(const json& v, const std::string& at) {
    if (!v.is_string()) throw FieldError(at, "must be a string, not " + jsonExcerpt(v));
    return v.get<std::string>();
}

std::vector<std::string> texts(const json& v, const std::string& at) {
    if (!v.is_array()) throw FieldError(at, "must be a list of strings, not " + jsonExcerpt(v));
    std::vector<std::string> out;
    // Each element gets its own path, so a bad third scene is reported at /scenes/2.
    for (size_t i = 0; i < v.size(); ++i) out.push_back(text(v[i], at + "/" + std::to_string(i)));
    return out;
}
}  // namespace

std::optional<LoadError> Content::loadProject(Project& out) {
    const std::string name = "project.json";
    std::string err;
    const json* j = file(name, err);
    if (!j) return LoadError{name, "", err};
    // Settings collect in a local Project and reach the caller only after the last key has passed,
    // so a failed load leaves `out` as it was. An absent key keeps the value Project starts with.
    Project p;
    try {
        if (!j->is_object()) throw FieldError("", "the project must be a JSON object");
        for (auto& [key, v] : j->items()) {
            const std::string at = "/" + key;
            if (key == "scenes") {
                p.scenes = texts(v, at);
                if (p.scenes.empty()) throw FieldError(at, "the project needs at least one scene");
            } else if (key == "fixedDeltaTime") {
                p.fixedDeltaTime =
                    static_cast<float>(projectNumber(v, at, 0.0005, 1, "the physics step (s)"));
            } else if (key == "gravity") {
                if (!v.is_array() || v.size() != 2) throw FieldError(at, "gravity is [x, y]");
                p.gravity = {static_cast<float>(projectNumber(v[0], at + "/0", -limits::kMaxGravity,
                                                              limits::kMaxGravity, "gravity (m/s²)")),
                             static_cast<float>(projectNumber(v[1], at + "/1", -limits::kMaxGravity,
                                                              limits::kMaxGravity, "gravity (m/s²)"))};
            } else if (key == "layers") {
                if (!v.is_object()) throw FieldError(at, "layers are {\"index\": \"name\"}");
                for (auto& [idx, lname] : v.items()) {
                    const std::string where = at + "/" + idx;
                    int i = -1;
                    auto [end, ec] = std::from_chars(idx.data(), idx.data() + idx.size(), i);
                    // The whole key has to be used up: "3x" parses as 3 but stops before the end,
                    // so it is refused, as are "-1" and "32".
                    if (ec != std::errc() || end != idx.data() + idx.size() || i < 0 || i > 31)
                        throw FieldError(where, "layers are 0 to 31");
                    p.layerNames[static_cast<size_t>(i)] = text(lname, where);
                }
            } else if (key == "ignoreCollisions") {
                if (!v.is_array()) throw FieldError(at, "a list of pairs of layers");
                for (size_t i = 0; i < v.size(); ++i) {
                    const std::string where = at + "/" + std::to_string(i);
                    if (!v[i].is_array() || v[i].size() != 2)
                        throw FieldError(where, "a pair of layers 0 to 31");
                    const int a = layerNumber(v[i][0], where + "/0"), b = layerNumber(v[i][1], where + "/1");
                    // The pair is cleared in both rows, so the order in which two layers are
                    // looked up does not matter. For [8, 9], row 8 loses bit 9 and row 9 loses bit
                    // 8.
                    p.collides[static_cast<size_t>(a)] &= ~(1u << b);
                    p.collides[static_cast<size_t>(b)] &= ~(1u << a);
                }
            } else if (key == "sortingLayers") {
                p.sortingLayers = texts(v, at);
            } else if (key == "applicationId") {
                p.applicationId = text(v, at);
            } else {
                // An unknown key fails the load, so a misspelt setting cannot go unnoticed.
                throw FieldError(at, "unknown project setting '" + key + "'");
            }
        }
    } catch (const FieldError& e) {
        return LoadError{name, e.jsonPath, e.what()};
    }
    out = std::move(p);
    return std::nullopt;
}

std::optional<LoadError> Content::buildScene(const std::string& name, World& world) {
    SceneBuilder b(*this, world);
    return b.buildScene(name);
}

GameObject* Content::templateRoot(const std::string& name, World& world, std::optional<LoadError>& error) {
    // The key includes the world because a template object lives in one world. The handle reads
    // empty once its object is gone, so a stale entry, or one waiting to be destroyed, leads to a
    // new build.
    auto it = templates_.find({&world, name});
    if (it != templates_.end() && it->second && !it->second->isPendingDestroy()) return it->second.get();
    SceneBuilder b(*this, world);
    return b.buildTemplateObject(name, error);
}

std::shared_ptr<const void> Content::asset(const std::string& kind, const std::string& name,
                                           std::string& error) {
    // The kind is part of the key, so assets of two kinds may share a name.
    std::string key = kind + ":" + name;
    auto it = assets_.find(key);
    if (it != assets_.end()) return it->second;
    const auto* loader = ClassRegistry::global().assetLoader(kind);
    if (!loader) {
        error = "no loader for assets of kind '" + kind + "'";
        return nullptr;
    }
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') == 0) {
        error = "bad " + kind + " name '" + name + "'";
        return nullptr;
    }
    auto a = (*loader)(dir_, name, error);
    // Only successes are cached; after a failure the next request runs the loader again.
    if (a) assets_[key] = a;
    return a;
}

}  // namespace rc
