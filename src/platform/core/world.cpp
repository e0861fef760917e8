/*
 * Runs a world of game objects: makes and finds them, calls their components' hooks, moves the
 * clock and swaps scenes. frame() spends real time in fixed steps, then runs the per-frame hooks;
 * a requested scene load comes last, when its hook loops are over. Adding or removing objects or
 * components bumps structureVersion_, and cached lookups are remade once their own version
 * differs. Hooks can call back in here, so destroys are queued and the queues moved out before
 * they are worked through.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>

#include "platform/core/content.h"
#include "platform/prefs/preferences.h"

namespace rc {

std::string LoadError::text() const {
    std::string t = file;
    if (!jsonPath.empty()) t += " at " + jsonPath;
    return t + ": " + message;
}

World::World(uint64_t seed) : random_(seed) {}

World::~World() {
    // Tear down in scene order with the usual hooks, before services go away.
    for (GameObject* r : roots(true)) destroy(r);
    flushDestroys();
    serviceOrder_.clear();
    serviceSlots_.clear();
    services_.clear();
}

// One counter serves all worlds: a service type has the same slot number in each, and each world
// keeps its own pointer under it.
size_t World::nextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void World::setProject(Project p) {
    project_ = std::move(p);
    time_.fixedDeltaTime = project_.fixedDeltaTime;
}

// A store given by setPrefs() wins; the in-memory one is made on first need and then kept.
Preferences& World::prefs() {
    if (prefs_) return *prefs_;
    if (!ownPrefs_) ownPrefs_ = std::make_unique<Preferences>(Preferences::inMemory());
    return *ownPrefs_;
}

// The map owns the service, the sorted list only points to it. The stable sort leaves services of
// equal order() in the order they were made.
void World::addService(std::type_index t, std::unique_ptr<Service> s) {
    Service* raw = s.get();
    services_.emplace(t, std::move(s));
    serviceOrder_.push_back(raw);
    std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                     [](Service* a, Service* b) { return a->order() < b->order(); });
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    structureChanged();
    GameObject* o = objects_.back().get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        o->isTemplate_ = parent->isTemplate_;
    }
    o->activeInHierarchy_ = o->activeSelf_ && !o->isTemplate_ && (!parent || parent->activeInHierarchy_);
    return o;
}

std::vector<GameObject*> World::roots(bool includeTemplates) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->parent_ && (includeTemplates || !o->isTemplate_)) out.push_back(o.get());
    return out;
}

GameObject* World::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = findPath(name);
        return o && o->activeInHierarchy_ ? o : nullptr;
    }
    // Plain names are answered from a cache, misses included. structureVersion_ starts at 1, so
    // the version 0 of a new entry marks it as stale.
    auto it = foundNames_.find(name);
    if (it == foundNames_.end()) it = foundNames_.emplace(std::string(name), FoundName{}).first;
    FoundName& found = it->second;
    // A remembered object must also still be active; a remembered miss stands until the structure
    // changes or the entry is reset.
    if (found.version == structureVersion_ && (!found.object || found.object->activeInHierarchy_))
        return found.object;
    found = {structureVersion_, nullptr};
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->name == name) return found.object = o.get();
    return nullptr;
}

void World::renamed(std::string_view before, std::string_view after) {
    // The old name may still lead to this object, and the new one may hold a miss or an object
    // later in scene order, so both go stale.
    for (std::string_view n : {before, after})
        if (auto it = foundNames_.find(n); it != foundNames_.end()) it->second.version = 0;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

// For "a/b" the slash is at 1, so a root named "a" is asked for "b". If it has none, the next root
// of that name is tried.
GameObject* World::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->parent_ || o->isTemplate_ || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* c = o->findChild(path.substr(slash + 1))) return c;
    }
    return nullptr;
}

void World::keepAcrossLoads(GameObject* object) {
    // unloadScene() reads the flag on roots alone, so keeping a child keeps its whole tree.
    if (object) object->root()->keepAcrossLoads_ = true;
}

void World::markTemplate(GameObject& root, bool isTemplate) {
    // typeList() and liveBehaviours() leave templates out, so their lists must be remade though no
    // object came or went.
    structureChanged();
    auto walk = [&](auto& self, GameObject* o) -> void {
        o->isTemplate_ = isTemplate;
        for (GameObject* c : o->children_) self(self, c);
    };
    walk(walk, &root);
    root.refreshActive(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void World::layerChanged(GameObject& object) {
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->layerChanged(object);  // may grow
}

// ---------------------------------------------------------------- lifecycle

const std::vector<void*>& World::typeList(std::type_index type, void* (*cast)(Component*)) const {
    // Each stored void* was made from a T*, and findAll() casts it back to the same T, so the
    // pointer stays right whatever the base class layout.
    TypeList& list = typeLists_[type];
    if (list.version != structureVersion_) {
        list.items.clear();
        for (auto& o : objects_) {
            if (o->isTemplate_) continue;
            for (auto& c : o->components_)
                if (void* t = cast(c.get())) list.items.push_back(t);
        }
        list.version = structureVersion_;
    }
    return list.items;
}

void World::componentAdded(Component& c) {
    structureChanged();
    if (c.isBehaviour()) behaviours_.push_back(static_cast<Behaviour*>(&c));
    if (!building_) activationChanged(c.gameObject());
}

void World::notifyEnable(Component& c) {
    // Set before the hook, so a nested activationChanged() does not enable twice, and a component
    // switched off inside onEnable still gets its onDisable.
    c.enableNotified_ = true;
    c.onEnable();
}

void World::notifyDisable(Component& c) {
    c.enableNotified_ = false;
    c.onDisable();
}

// Brings every component of the object in line with its active and enabled flags: awake on the first
// activation, then enable or disable. Hooks may add components; the index loop sees them too.
void World::activationChanged(GameObject& o) {
    // Going on or off can change which object of this name comes first, so the cached answer is
    // dropped, even while building.
    if (auto it = foundNames_.find(o.name); it != foundNames_.end()) it->second.version = 0;
    if (building_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInHierarchy_) {
            if (c.enableNotified_) notifyDisable(c);
            continue;
        }
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
            if (!o.activeInHierarchy_) continue;  // awake deactivated its own object
        }
        // The wanted state is compared with the last one notified, so a call that changes nothing
        // runs no hook.
        if (c.enabled_ && !c.enableNotified_)
            notifyEnable(c);
        else if (!c.enabled_ && c.enableNotified_)
            notifyDisable(c);
    }
}

void World::wake(GameObject& root) {
    // The tree is listed first, parents before children, so hooks that add children do not upset
    // the walk.
    std::vector<GameObject*> order;
    auto walk = [&](auto& self, GameObject* o) -> void {
        order.push_back(o);
        for (GameObject* c : o->children_) self(self, c);
    };
    walk(walk, &root);
    Handle<GameObject> keep;
    for (GameObject* o : order) {
        keep = o;
        if (keep && o->activeInHierarchy_) activationChanged(*o);
    }
}

const std::vector<Behaviour*>& World::liveBehaviours() {
    // liveVersion_ starts at 0, so the first call fills the list. Its raw pointers hold through
    // the loops of step() and frame() because destroy() only queues, and both flush after their
    // loops.
    if (liveVersion_ != structureVersion_) {
        live_.clear();
        for (Behaviour* b : behaviours_)
            if (!b->gameObject().isTemplate_) live_.push_back(b);
        liveVersion_ = structureVersion_;
    }
    return live_;
}

namespace {
// isActiveAndEnabled(), read in place: the loops ask it of every behaviour several times a step.
bool running(const Behaviour* b) { return b->enabled() && b->gameObject().activeInHierarchy(); }
}  // namespace

// Each loop visits the behaviours there were when it began (the list is only remade when a loop
// begins); one made by a hook waits for the next loop.
void World::startPending() {
    for (Behaviour* b : liveBehaviours()) {
        if (!b->started_ && b->awoken_ && running(b)) {
            b->started_ = true;
            b->start();
        }
    }
}

// ---------------------------------------------------------------- destruction

void World::destroy(GameObject* object) {
    // Marking the whole subtree makes a later destroy of a child a no-op. A child destroyed before
    // its parent is queued as well, and flushDestroys() drops the repeat.
    if (!object || object->pendingDestroy_) return;
    auto mark = [](auto& self, GameObject* o) -> void {
        o->pendingDestroy_ = true;
        for (GameObject* c : o->children_) self(self, c);
    };
    mark(mark, object);
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component) {
    if (!component) return;
    // Queued once only, or flushDestroys() would use the pointer again after erasing the
    // component.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) ==
        componentDestroyQueue_.end())
        componentDestroyQueue_.push_back(component);
}

void World::flushDestroys() {
    // onDisable and onDestroy may queue more, so the rounds go on until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            if (c->gameObject().pendingDestroy_) continue;  // goes with its object
            if (c->enableNotified_) notifyDisable(*c);
            if (c->awoken_) c->onDestroy();
        }
        // Erasing waits until the whole batch has had its hooks, so these can still reach each
        // other's components.
        for (Component* c : comps) {
            if (c->gameObject().pendingDestroy_) continue;
            if (c->isBehaviour()) std::erase(behaviours_, static_cast<Behaviour*>(c));
            std::erase_if(c->gameObject().components_, [c](auto& p) { return p.get() == c; });
            structureChanged();
        }

        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> doomed;
        for (GameObject* root : batch) {
            auto walk = [&](auto& self, GameObject* o) -> void {
                doomed.push_back(o);
                for (GameObject* c : o->children_) self(self, c);
            };
            walk(walk, root);
        }
        // Destroying child C and then its parent P collects C, P, C; the repeat goes here. The
        // address order also serves the binary searches below.
        std::sort(doomed.begin(), doomed.end());
        doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
        // Hooks in scene order.
        std::vector<GameObject*> ordered;
        for (auto& o : objects_)
            if (std::binary_search(doomed.begin(), doomed.end(), o.get())) ordered.push_back(o.get());
        for (GameObject* o : ordered)
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.enableNotified_) notifyDisable(c);
                if (c.awoken_) {
                    c.awoken_ = false;
                    c.onDestroy();
                }
            }
        for (GameObject* o : ordered) {
            // Only a surviving parent needs its child list mended; a doomed one goes together with
            // its list.
            if (o->parent_ && !std::binary_search(doomed.begin(), doomed.end(), o->parent_))
                std::erase(o->parent_->children_, o);
        }
        // Comes before the objects are freed, since the test reads each behaviour's object.
        std::erase_if(behaviours_, [&](Behaviour* b) {
            return std::binary_search(doomed.begin(), doomed.end(), &b->gameObject());
        });
        std::erase_if(objects_,
                      [&](auto& o) { return std::binary_search(doomed.begin(), doomed.end(), o.get()); });
        structureChanged();
    }
}

// ---------------------------------------------------------------- the loop

void World::step() {
    startPending();
    for (Behaviour* b : liveBehaviours())
        if (running(b)) b->fixedUpdate();
    for (size_t i = 0; i < serviceOrder_.size(); ++i)
        serviceOrder_[i]->physicsStep(time_.fixedDeltaTime);  // may grow
    flushDestroys();
    // The clock moves last, so hooks and physics see the time at which the step began.
    time_.time += time_.fixedDeltaTime;
    ++time_.stepCount;
}

void World::frame(float realDeltaSeconds) {
    constexpr int kMaxStepsPerFrame = 8;  // beyond this the game slows down rather than spiralling
    time_.unscaledTime += realDeltaSeconds;
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->frameBegin();  // may grow
    // While held, the accumulator does not grow, so no backlog of steps waits when the game
    // resumes.
    if (holder()) return heldFrame();

    float scaled = realDeltaSeconds * time_.timeScale;
    accumulator_ += scaled;
    int steps = 0;
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over. The 1e-7
    // lets a step run when rounding leaves the sum a hair short.
    while (accumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < kMaxStepsPerFrame) {
        step();
        accumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    // At 0.02 s a step, a 1 s frame runs 8 steps and has 0.84 s left, which is cut to 0.02 s.
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min<double>(accumulator_, time_.fixedDeltaTime);
    time_.deltaTime = scaled;

    scheduler_.runDue(time_.time, log_);
    startPending();
    for (Behaviour* b : liveBehaviours())
        if (running(b)) b->update();
    // A separate loop, so lateUpdate hooks see the results of the whole update loop.
    for (Behaviour* b : liveBehaviours())
        if (running(b)) b->lateUpdate();
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->frameEnd(scaled);  // may grow
    flushDestroys();
    ++time_.frameCount;
    applyPendingLoad();
}

Service* World::holder() const {
    for (Service* s : serviceOrder_)
        if (s->holdsGame()) return s;
    return nullptr;
}

// The game stands still under a full-screen service; only the services' own frame work goes on.
void World::heldFrame() {
    time_.deltaTime = 0;
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->frameEnd(0);
    // Destroys and scene loads asked for by the services still go through.
    flushDestroys();
    ++time_.frameCount;
    applyPendingLoad();
}

// ---------------------------------------------------------------- scenes

void World::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(project_.scenes.size())) {
        log_.error("Scene index " + std::to_string(index) + " is not in the project");
        return;
    }
    // Only noted here and carried out at frame end; a later request replaces it, while a bad index
    // leaves an earlier one standing.
    pendingLoad_ = project_.scenes[static_cast<size_t>(index)];
}

void World::loadScene(const std::string& name) {
    if (project_.sceneIndex(name) < 0) {
        log_.error("Scene '" + name + "' is not in the project");
        return;
    }
    pendingLoad_ = name;
}

void World::applyPendingLoad() {
    if (!pendingLoad_) return;
    std::string name = *pendingLoad_;
    // Cleared before loading, so a loadScene() call from the new scene's awake hooks is kept for
    // the next frame end.
    pendingLoad_.reset();
    loadSceneNow(name);
}

void World::unloadScene() {
    for (GameObject* r : roots(true))
        if (!r->keepAcrossLoads_) destroy(r);
    flushDestroys();
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->sceneUnloaded();  // may grow
}

bool World::loadSceneNow(const std::string& name) {
    // Checked before unloading, so without content the current scene stays as it is.
    if (!content_) {
        setLoadError({name, "", "no content folder"});
        return false;
    }
    unloadScene();
    activeScene_ = name;
    if (auto err = content_->buildScene(name, *this)) {
        log_.error(err->text());
        setLoadError(*err);
        return false;
    }
    flushDestroys();  // what the new scene's awake hooks removed (duplicates of kept objects) goes now
    return true;
}

}  // namespace rc
