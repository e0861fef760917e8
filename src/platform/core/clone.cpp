// Instantiating: a deep copy of an object tree with every component's reflected fields.
#include <map>

#include "platform/core/fields.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace rc {

namespace {
// An original and its copy, listed while the tree is built so that the field pass can visit them
// afterwards.
struct Pair {
    GameObject* from;
    GameObject* to;
};
}  // namespace

GameObject* World::instantiate(GameObject& original, std::optional<Vec3> position,
                               std::optional<float> rotation, GameObject* parent) {
    std::map<Identity*, Identity*> remap;
    std::vector<Pair> pairs;
    beginBuild();
    // Takes itself as a parameter because a lambda cannot call itself by name. Parents are created
    // before their children.
    auto build = [&](auto& self, GameObject* from, GameObject* toParent) -> GameObject* {
        GameObject* to = createObject(from->name, toParent);
        to->tag = from->tag;
        to->layer_ = from->layer_;
        to->activeSelf_ = from->activeSelf_;
        to->transform_.localPosition_ = from->transform_.localPosition_;
        to->transform_.localRotation_ = from->transform_.localRotation_;
        to->transform_.localScale_ = from->transform_.localScale_;
        to->transform_.touch();
        remap[from] = to;
        pairs.push_back({from, to});
        for (auto& c : from->components_) {
            auto copy = ClassRegistry::global().create(c->className());
            if (!copy) {
                log_.error(std::string("Cannot clone unregistered component ") + c->className());
                // The skipped component gets no entry in remap, so the field pass passes over it
                // too. Copies are therefore looked up by original, not by index, which could be
                // shifted.
                continue;
            }
            copy->enabled_ = c->enabled_;
            Component* added = to->addComponent(std::move(copy));
            remap[c.get()] = added;
        }
        for (GameObject* child : from->children_) self(self, child, to);
        return to;
    };
    // Built without a parent and attached only at the end, so cloning an object under itself does
    // not lengthen the child lists being walked.
    GameObject* root = build(build, &original, nullptr);
    // Fields last, once every counterpart exists, so references inside the tree can be remapped.
    for (auto& [from, to] : pairs)
        for (size_t i = 0; i < from->components_.size(); ++i) {
            auto it = remap.find(from->components_[i].get());
            if (it == remap.end()) continue;
            auto* dst = static_cast<Component*>(it->second);
            copyFields(*from->components_[i], *dst, remap);
            dst->onFieldsChanged();
        }
    // These replace the copied local values, so they are relative to the parent, not to the world.
    if (position) root->transform_.localPosition_ = *position;
    if (rotation) root->transform_.localRotation_ = *rotation;
    root->transform_.touch();
    if (parent) root->setParent(parent, false);
    root->refreshActive(parent ? parent->activeInHierarchy_ : true);
    endBuild();
    // Inside an enclosing build the new tree is not woken here.
    if (!building_) wake(*root);
    return root;
}

}  // namespace rc
