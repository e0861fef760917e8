#pragma once
// Turns scene and template JSON into objects: build everything, then resolve references, then wake.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace rc {

class Content;

class SceneBuilder {
  public:
    SceneBuilder(Content& content, World& world) : content_(content), world_(world) {}
    std::optional<LoadError> buildScene(const std::string& name);
    // Loads a template as an inactive object tree outside the scene.
    GameObject* buildTemplateObject(const std::string& name, std::optional<LoadError>& error);

  private:
    struct Where {
        std::string file;
        GameObject* relativeTo = nullptr;  // template root for paths inside a template
    };
    struct PendingRef {
        HandleBase* field;
        const RefTraits* traits;
        nlohmann::json value;
        Where where;
        std::string jsonPath;
    };

    GameObject* buildObject(const nlohmann::json& j, GameObject* parent, Where where, const std::string& path,
                            int depth, bool isTemplateRoot);
    GameObject* buildInstance(const nlohmann::json& j, GameObject* parent, const Where& where,
                              const std::string& path, int depth);
    void applyObjectKeys(GameObject& o, const nlohmann::json& j, const std::string& path);
    void applyOverride(GameObject& o, const nlohmann::json& j, const Where& where, const std::string& path,
                       int depth, const std::string& templateName);
    Component* addComponent(GameObject& o, const nlohmann::json& j, const Where& where,
                            const std::string& path);
    void readComponent(Component& c, const nlohmann::json& j, const Where& where, const std::string& path);
    const nlohmann::json& templateJson(const std::string& name, const std::string& path);
    // Template parameters: "$name" values and {"ref": "$name/..."} references that point into the scene.
    const nlohmann::json& paramSet(const std::string& name, const std::string& path);
    nlohmann::json defaultParams();
    nlohmann::json substitute(const nlohmann::json& j, const std::string& path) const;
    void resolve(PendingRef& r);
    void finish();
    void discard();

    Content& content_;
    World& world_;
    std::string file_;  // the file being read, for errors
    std::vector<std::string> including_;
    std::vector<PendingRef> pending_;
    std::vector<Component*> built_;
    std::vector<GameObject*> roots_;
    nlohmann::json params_ = nlohmann::json::object();  // of the instances being built, inner ones last
};

}  // namespace rc
