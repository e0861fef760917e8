#pragma once
// One explicit registry from class name to factory, and from asset kind to loader.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace rc {

class ClassRegistry {
  public:
    // Loads one named asset of a kind ("sprite", "sound") from the content folder; on failure returns
    // null and says why in `error`.
    using AssetLoader = std::function<std::shared_ptr<const void>(
        const std::string& contentDir, const std::string& name, std::string& error)>;

    static ClassRegistry& global();

    template <class T>
    void add() {
        factories_[T::kClassName] = [] { return std::unique_ptr<Component>(new T()); };
    }
    std::unique_ptr<Component> create(std::string_view className) const;
    bool has(std::string_view className) const;
    std::vector<std::string> classNames() const;

    void addAssetKind(const std::string& kind, AssetLoader loader) { assets_[kind] = std::move(loader); }
    const AssetLoader* assetLoader(std::string_view kind) const;

  private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories_;
    std::map<std::string, AssetLoader, std::less<>> assets_;
};

// Every platform component and asset kind; each module lists its own.
void registerPlatformClasses(ClassRegistry& r);
void registerPhysicsClasses(ClassRegistry& r);
void registerRenderClasses(ClassRegistry& r);
void registerInputClasses(ClassRegistry& r);
void registerAudioClasses(ClassRegistry& r);
void registerServiceClasses(ClassRegistry& r);

}  // namespace rc
