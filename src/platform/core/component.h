#pragma once
// Components attach to scene objects. Behaviours (the game's classes) are components with hooks.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/reflect.h"

namespace rc {

class GameObject;
class Transform;
class World;
struct Collision2D;
class Collider2D;

// Names a class for the registry, content and dumps: RC_CLASS(PlayerDirection).
#define RC_CLASS(Name)                               \
  public:                                            \
    static constexpr const char* kClassName = #Name; \
    const char* className() const override { return kClassName; }

class Component : public Identity {
  public:
    Component() = default;
    ~Component() override = default;
    virtual const char* className() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    template <class T>
    T* getComponent() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

    // Reflection: fields in declaration order, methods reachable by name.
    virtual void visitFields(FieldVisitor&) {}
    virtual bool invokeMethod(std::string_view) { return false; }
    // Called after the loader, a clone or the driver wrote fields, so derived state can follow.
    virtual void onFieldsChanged() {}
    // What in the fields just written from content or a script is beyond what the component can work
    // with; the loader and the driver refuse such values.
    virtual std::optional<std::string> fieldProblem() const { return std::nullopt; }

    // Lifecycle, in the order the world calls them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Behaviours get the per-step and per-frame hooks; engine components are driven by their systems.
    virtual bool isBehaviour() const { return false; }

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable ran without a matching onDisable
};

}  // namespace rc
