#include "platform/core/content.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/core/fields.h"
#include "platform/core/registry.h"
#include "platform/core/scene_builder.h"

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
    files_.erase(relPath);
    fileErrors_.erase(relPath);
    try {
        files_[relPath] = std::make_shared<json>(json::parse(text));
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        size_t colon = what.rfind(": ");
        fileErrors_[relPath] =
            fmt::format("JSON syntax error at {}: {}", lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0),
                        colon == std::string::npos ? what : what.substr(colon + 2));
    } catch (const json::exception& e) {
        // Well-formed but unreadable, such as a number too large for a double.
        std::string what = e.what();
        size_t bracket = what.find("] ");
        fileErrors_[relPath] =
            fmt::format("JSON error: {}", bracket == std::string::npos ? what : what.substr(bracket + 2));
    }
}

const json* Content::file(const std::string& relPath, std::string& error) {
    if (!files_.contains(relPath) && !fileErrors_.contains(relPath)) {
        std::ifstream in(dir_ + "/" + relPath, std::ios::binary);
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

std::optional<LoadError> Content::loadProject(Project& out) {
    const std::string name = "project.json";
    std::string err;
    const json* j = file(name, err);
    if (!j) return LoadError{name, "", err};
    Project p;
    std::string at;
    try {
        if (!j->is_object()) throw FieldError("", "the project must be a JSON object");
        for (auto& [key, v] : j->items()) {
            at = "/" + key;
            if (key == "scenes") {
                p.scenes = v.get<std::vector<std::string>>();
                if (p.scenes.empty()) throw FieldError(at, "the project needs at least one scene");
            } else if (key == "fixedDeltaTime") {
                p.fixedDeltaTime = v.get<float>();
                if (!(p.fixedDeltaTime > 0.0005f && p.fixedDeltaTime < 1.0f))
                    throw FieldError(at, "the physics step must be between 0.0005 and 1 second");
            } else if (key == "gravity") {
                auto g = v.get<std::vector<float>>();
                if (g.size() != 2) throw FieldError(at, "gravity is [x, y]");
                p.gravity = {g[0], g[1]};
            } else if (key == "layers") {
                for (auto& [idx, lname] : v.items()) {
                    int i = std::stoi(idx);
                    if (i < 0 || i > 31) throw FieldError(at + "/" + idx, "layers are 0 to 31");
                    p.layerNames[static_cast<size_t>(i)] = lname.get<std::string>();
                }
            } else if (key == "ignoreCollisions") {
                for (size_t i = 0; i < v.size(); ++i) {
                    auto pair = v[i].get<std::vector<int>>();
                    if (pair.size() != 2 || pair[0] < 0 || pair[0] > 31 || pair[1] < 0 || pair[1] > 31)
                        throw FieldError(at + "/" + std::to_string(i), "a pair of layers 0 to 31");
                    p.collides[static_cast<size_t>(pair[0])] &= ~(1u << pair[1]);
                    p.collides[static_cast<size_t>(pair[1])] &= ~(1u << pair[0]);
                }
            } else if (key == "sortingLayers") {
                p.sortingLayers = v.get<std::vector<std::string>>();
            } else if (key == "applicationId") {
                p.applicationId = v.get<std::string>();
            } else {
                throw FieldError(at, "unknown project setting '" + key + "'");
            }
        }
    } catch (const FieldError& e) {
        return LoadError{name, e.jsonPath, e.what()};
    } catch (const std::exception& e) {
        return LoadError{name, at, std::string("wrong value: ") + e.what()};
    }
    out = std::move(p);
    return std::nullopt;
}

std::optional<LoadError> Content::buildScene(const std::string& name, World& world) {
    SceneBuilder b(*this, world);
    return b.buildScene(name);
}

GameObject* Content::templateRoot(const std::string& name, World& world, std::optional<LoadError>& error) {
    auto it = templates_.find({&world, name});
    if (it != templates_.end() && it->second && !it->second->isPendingDestroy()) return it->second.get();
    SceneBuilder b(*this, world);
    return b.buildTemplateObject(name, error);
}

std::shared_ptr<const void> Content::asset(const std::string& kind, const std::string& name,
                                           std::string& error) {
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
    if (a) assets_[key] = a;
    return a;
}

}  // namespace rc
