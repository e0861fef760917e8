#pragma once
// The world: every live object in scene order, the services (physics, input, drawing, sound), the
// clock, the random source, the log, the scheduler and the scenes. One frame and one physics step are
// laid out in frame() and step().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/project.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"

namespace rc {

class Content;
class Preferences;

// A host service living beside the objects. Services are created on first use and called in the
// phases of the frame and the step, in ascending order().
class Service {
  public:
    virtual ~Service() = default;
    virtual int order() const { return 0; }
    virtual void frameBegin() {}        // input
    virtual void physicsStep(float) {}  // after the fixed-step hooks
    virtual void frameEnd(float) {}     // after the after-frame hooks (particles, sound clean-up)
    virtual void sceneUnloaded() {}
    virtual void layerChanged(GameObject&) {}
    // A service covering the whole screen (a full-screen advert) holds the game: no steps, no hooks,
    // no delayed calls, and the frame's taps (screen pixels) and back presses go to it alone.
    virtual bool holdsGame() const { return false; }
    virtual void heldTap(Vec2 /*screenPoint*/, Vec2 /*screenSize*/) {}
    virtual void heldBack() {}
};

struct LoadError {
    std::string file;
    std::string jsonPath;
    std::string message;
    std::string text() const;
};

class World {
  public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---
    // A new active root object (or child of `parent`), at the end of scene order.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Clones an object tree with every component's fields; references inside the tree point into the
    // clone. The clone is live (never a template) and wakes at once if active.
    GameObject* instantiate(GameObject& original, std::optional<Vec3> position = {},
                            std::optional<float> rotation = {}, GameObject* parent = nullptr);
    // Destroyed at the end of the current step or frame; handles read empty from then on.
    void destroy(GameObject* object);
    void destroy(Component* component);
    void keepAcrossLoads(GameObject* object);

    // First active object with that name, in scene order; "a/b" is a path from a root object.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    GameObject* findPath(std::string_view path) const;  // active or not
    template <class T>
    std::vector<T*> findAll(bool includeInactive = true, bool includeTemplates = false) const {
        std::vector<T*> out;
        if (includeTemplates) {
            for (auto& o : objects_) {
                if (!includeInactive && !o->activeInHierarchy_) continue;
                for (auto& c : o->components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
            return out;
        }
        // Per-frame lookups are common, so the scene-ordered list of each type is kept until the set of
        // objects or components changes.
        for (void* p : typeList(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); })) {
            T* t = static_cast<T*>(p);
            if (includeInactive || t->gameObject().activeInHierarchy()) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->isTemplate_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (auto* t = o->get<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots(bool includeTemplates = false) const;

    // --- the loop ---
    void frame(float realDeltaSeconds);
    // The service holding the game this frame, if any (see Service::holdsGame).
    Service* holder() const;
    void step();
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Scheduler& scheduler() { return scheduler_; }

    // --- scenes ---
    const Project& project() const { return project_; }
    void setProject(Project p);
    void setContent(Content* content) { content_ = content; }
    Content* content() const { return content_; }
    const std::string& activeScene() const { return activeScene_; }
    void setActiveSceneName(std::string name) { activeScene_ = std::move(name); }
    void loadScene(int index);
    void loadScene(const std::string& name);
    // Loads now, replacing every object not kept across loads. Used at start-up and at frame end.
    bool loadSceneNow(const std::string& name);
    const std::optional<LoadError>& loadError() const { return loadError_; }
    void setLoadError(LoadError e) { loadError_ = std::move(e); }

    // --- preferences (owned by the app; a world without one gets an in-memory store) ---
    Preferences& prefs();
    void setPrefs(Preferences* prefs) { prefs_ = prefs; }

    // --- services ---
    template <class T>
    T& service() {
        const size_t slot = serviceSlot<T>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot]) return *static_cast<T*>(serviceSlots_[slot]);
        auto it = services_.find(typeid(T));
        T* found = it != services_.end() ? static_cast<T*>(it->second.get()) : nullptr;
        if (!found) {
            auto s = std::make_unique<T>(*this);
            found = s.get();
            addService(typeid(T), std::move(s));
        }
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = found;
        return *found;
    }
    template <class T>
    T* findService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- used by the loader and the object model ---
    // While building, new components do not wake; wake() then runs awake/enable for a finished tree.
    void beginBuild() { ++building_; }
    void endBuild() { --building_; }
    bool building() const { return building_ > 0; }
    void wake(GameObject& root);
    void markTemplate(GameObject& root, bool isTemplate = true);
    void layerChanged(GameObject& object);
    void flushDestroys();
    void componentAdded(Component& c);
    void activationChanged(GameObject& object);
    // find() asks again for both names.
    void renamed(std::string_view before, std::string_view after);

  private:
    void heldFrame();
    // Services are looked up every step from everywhere: each type gets a small number, the index of
    // its pointer in `serviceSlots_`, so a look-up is one load once the service exists.
    static size_t nextServiceSlot();
    template <class T>
    static size_t serviceSlot() {
        static const size_t slot = nextServiceSlot();
        return slot;
    }
    std::vector<Service*> serviceSlots_;
    void addService(std::type_index t, std::unique_ptr<Service> s);
    void startPending();
    void unloadScene();
    void destroyNow(GameObject& o);
    void destroyComponentNow(Component& c);
    void applyPendingLoad();
    void notifyEnable(Component& c);
    void notifyDisable(Component& c);

    struct TypeList {
        uint64_t version = 0;
        std::vector<void*> items;  // each the component cast to the list's type
    };
    const std::vector<void*>& typeList(std::type_index type, void* (*cast)(Component*)) const;
    void structureChanged() { ++structureVersion_; }

    // find()'s answers, each good while no object is made or destroyed and none of that name is switched
    // on or off or renamed.
    struct FoundName {
        uint64_t version = 0;
        GameObject* object = nullptr;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t structureVersion_ = 1;
    mutable std::map<std::type_index, TypeList> typeLists_;
    mutable std::unordered_map<std::string, FoundName, NameHash, std::equal_to<>> foundNames_;
    std::vector<Behaviour*> behaviours_;  // scene order
    // The behaviours of objects that are not templates, in scene order: the ones the loop visits.
    // Kept apart because a world holds many templates (every arena, every weapon) whose hooks never run.
    const std::vector<Behaviour*>& liveBehaviours();
    std::vector<Behaviour*> live_;
    uint64_t liveVersion_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool needsCompact_ = false;
    int building_ = 0;

    Time time_;
    Random random_;
    Log log_;
    Scheduler scheduler_;
    double accumulator_ = 0;

    Project project_;
    Content* content_ = nullptr;
    std::string activeScene_;
    std::optional<std::string> pendingLoad_;
    std::optional<LoadError> loadError_;

    Preferences* prefs_ = nullptr;
    std::unique_ptr<Preferences> ownPrefs_;

    std::map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;
};

}  // namespace rc
