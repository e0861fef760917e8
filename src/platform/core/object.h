/*
 * Ties one scene object to its World, its place in the tree and its components. The object owns
 * its components and its transform, while parent and children are plain pointers, so destroying it
 * does not delete its children. Component lookups go through dynamic_cast in the order of adding.
 * The templates at the end sit here because they need GameObject complete: they serve reflected
 * handle fields and lookups made from a component.
 */
#pragma once
// Scene objects: name, tag, layer, active flags, a parent/child transform and a list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object_name.h"
#include "platform/core/transform.h"

namespace rc {

class World;

class GameObject final : public Identity {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    ObjectName name;
    // A plain string, unlike name: changing it tells the World nothing.
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; physics re-filters at once

    bool activeSelf() const { return activeSelf_; }
    // False for template objects, which live outside the scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool compareTag(std::string_view t) const { return tag == t; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    // setParent edits this list, so don't reparent children while iterating over it; loop over a
    // copy.
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* root();
    // Keeps the world pose by default, as reparenting in the editor does.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* findChild(std::string_view path);  // "a/b/c" below this object
    std::string path() const;                      // slash path from its root

    World& world() const { return *world_; }
    bool isTemplate() const { return isTemplate_; }
    bool isPendingDestroy() const { return pendingDestroy_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component that is a T or derives from it, or null. getByClass differs: it compares
    // the class name exactly, so a derived class does not match its base's name.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // First component in this object or its descendants (depth first), active or not.
    template <class T>
    T* getInChildren() {
        if (auto* t = get<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->getInChildren<T>()) return t;
        return nullptr;
    }
    Component* getByClass(std::string_view className) const;
    template <class T, class... A>
    T* add(A&&... args) {
        // The static_cast holds because the component was just created as a T.
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* addComponent(std::unique_ptr<Component> c);

  private:
    friend class World;
    friend class Transform;
    void refreshActive(bool parentActive);

    World* world_;
    int layer_ = 0;
    // The object's own switch; activeInHierarchy_ is the combined result, written by
    // refreshActive. That one starts false, so the first refresh that finds the object active
    // counts as a change and reaches the hooks.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool pendingDestroy_ = false;
    bool keepAcrossLoads_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Held by unique_ptr, so a Component pointer stays valid when the vector grows; iterators into
    // the vector do not.
    std::vector<std::unique_ptr<Component>> components_;
    // Declared last and so destroyed first: a component's destructor must not use its owner's
    // transform.
    Transform transform_;
};

template <class T>
const RefTraits* refTraitsFor() {
    // One static table per T, so the returned pointer can be kept in a FieldRef for the whole run.
    // T is GameObject itself or a component class with a kClassName.
    static const RefTraits traits{
        [] {
            if constexpr (std::is_same_v<T, GameObject>)
                return "GameObject";
            else
                return T::kClassName;
        }(),
        [](GameObject* o) -> Identity* {
            // A null object gives null for either kind of target.
            if constexpr (std::is_same_v<T, GameObject>)
                return o;
            else
                return o ? o->get<T>() : nullptr;
        },
        [](Identity* i) { return dynamic_cast<T*>(i) != nullptr; },
    };
    return &traits;
}

template <class T>
T* Component::getComponent() const {
    return gameObject().get<T>();
}

}  // namespace rc
