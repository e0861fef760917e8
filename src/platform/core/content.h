#pragma once
// The content folder: project settings, scenes, templates and assets, all JSON.
//
// A scene is {"objects": [object, ...]}. An object is
//   {"name", "tag", "layer", "active", "position": [x, y(, z)], "rotation": deg, "scale": [x, y(, z)],
//    "components": [{"type": "Class", "enabled": bool, field: value, ...}], "children": [object, ...]}
// or an instance of a template: {"template": "Name", "name", transform keys..., "overrides": {
//    "child/path": {"name", "tag", "layer", "active", transform keys, "components": {"Class" or
//    "Class[i]": {field: value}}, "addComponents": [...], "addChildren": [...]}}} ("" is the root).
// A template file (templates/Name.json) is {"root": object}. References are {"ref": "path"} or
// {"ref": "path:Class"}: paths from the scene's roots, or inside a template from its root ("" is the
// root itself); {"template": "Name"} refers to a loaded template. They resolve once everything exists.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/world.h"

namespace rc {

class Content {
  public:
    explicit Content(std::string dir);
    const std::string& dir() const { return dir_; }

    std::optional<LoadError> loadProject(Project& out);
    // Builds the scene's objects into the world (nothing of it is left behind on an error).
    std::optional<LoadError> buildScene(const std::string& name, World& world);
    // The template's root, loaded once per scene as an inactive object outside the scene.
    GameObject* templateRoot(const std::string& name, World& world, std::optional<LoadError>& error);
    // A named asset of a kind, loaded once.
    std::shared_ptr<const void> asset(const std::string& kind, const std::string& name, std::string& error);

    // Parsed file, cached; null with `error` set when it does not parse.
    const nlohmann::json* file(const std::string& relPath, std::string& error);
    // Puts a file's text in place of what is on disk (fuzzing, tests).
    void putFile(const std::string& relPath, const std::string& text);

  private:
    std::string dir_;
    std::map<std::string, std::shared_ptr<nlohmann::json>> files_;
    std::map<std::string, std::string> fileErrors_;
    std::map<std::string, std::shared_ptr<const void>> assets_;
    std::map<std::pair<const World*, std::string>, Handle<GameObject>> templates_;
    friend class SceneBuilder;
};

}  // namespace rc
