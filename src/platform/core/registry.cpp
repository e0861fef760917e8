/*
 * Looks up component factories and asset loaders by name in two sorted maps. A name that was never
 * added gives null instead of an error, so callers must check the result.
 */
#include "platform/core/registry.h"

namespace rc {

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry r;
    return r;
}

std::unique_ptr<Component> ClassRegistry::create(std::string_view className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

bool ClassRegistry::has(std::string_view className) const { return factories_.contains(className); }

std::vector<std::string> ClassRegistry::classNames() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

const ClassRegistry::AssetLoader* ClassRegistry::assetLoader(std::string_view kind) const {
    auto it = assets_.find(kind);
    // Points into the map, whose entries stay in place when other kinds are added; adding the same
    // kind again replaces the loader behind the pointer.
    return it == assets_.end() ? nullptr : &it->second;
}

void registerPlatformClasses(ClassRegistry& r) {
    registerPhysicsClasses(r);
    registerRenderClasses(r);
    registerInputClasses(r);
    registerAudioClasses(r);
    registerServiceClasses(r);
}

}  // namespace rc
