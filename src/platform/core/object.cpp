/*
 * Keeps the scene tree and the active flags in step as names, layers, parents and components
 * change. A change is stored first and reported to the World afterwards, so the World reads the
 * new state. setActive and setParent both finish in refreshActive, which recomputes the subtree's
 * flags.
 */
#include "platform/core/object.h"

#include "platform/core/world.h"

#include <utility>

namespace rc {

// name is built before world_ is set, which works because ObjectName's constructor only stores the
// reference to its owner.
GameObject::GameObject(World& world, std::string n)
    : name(*this, std::move(n)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

ObjectName& ObjectName::operator=(std::string value) {
    if (value == value_) return *this;
    // The old text is kept because renamed() needs both names, and by then value_ already holds
    // the new one.
    std::string before = std::exchange(value_, std::move(value));
    owner_.world().renamed(before, value_);
    return *this;
}

void GameObject::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
    world_->layerChanged(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    // Flags for the whole subtree first, so hooks see a consistent hierarchy; then the hooks.
    std::vector<GameObject*> changed;
    auto walk = [&](auto& self, GameObject* o, bool pa) -> void {
        // Templates and anything under an inactive parent come out inactive. activeSelf_ is
        // untouched, so reactivating the parent brings back only the children that were on
        // themselves.
        bool now = pa && o->activeSelf_ && !o->isTemplate_;
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            changed.push_back(o);
        }
        for (GameObject* c : o->children_) self(self, c, now);
    };
    walk(walk, this, parentActive);
    // Parents are reported before their children. The list holds plain pointers, so a hook must
    // not delete an object in it.
    for (GameObject* o : changed) world_->activationChanged(*o);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose is read while the old parent is still attached; after the switch it would be
    // computed against the new one.
    Vec3 pos = transform_.position();
    float rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            Vec3 ps = parent_->transform_.lossyScale();
            // World scale 2 under a parent of scale 4 gives local 0.5; a parent axis of 0 gives 0
            // instead of infinity.
            auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
            transform_.localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        } else {
            transform_.localScale_ = scale;
        }
        transform_.setPose(pos, rot);
    }
    transform_.touch();  // a new parent moves it even where the local pose stays the same
    // Comes before refreshActive, whose walk reads isTemplate_. Detaching to no parent leaves the
    // template flag as it was.
    if (parent_ && parent_->isTemplate_ != isTemplate_) world_->markTemplate(*this, parent_->isTemplate_);
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::findChild(std::string_view path) {
    GameObject* cur = this;
    while (!path.empty() && cur) {
        // "arm/hand" matches "arm" first and continues with "hand". An empty path returns this
        // object, a missing part returns null, and among equal names the first child wins.
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (GameObject* c : cur->children_)
            if (c->name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur;
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

Component* GameObject::getByClass(std::string_view className) const {
    for (auto& c : components_)
        if (className == c->className()) return c.get();
    return nullptr;
}

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    // The owner is set before componentAdded, so the World can reach the object from the
    // component.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->componentAdded(*raw);
    return raw;
}

}  // namespace rc
