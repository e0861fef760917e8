#pragma once
// The "ghostly holder": a power turns the holder's parts see-through and moves them to the ghost
// layer, then puts back exactly what each object had. Each object keeps its own layer and alpha,
// so the shield bubble and the weapon never come back as body parts.
#include <vector>

#include "game_state/scene_names.h"
#include "platform/core/world.h"

namespace rc {

class SpriteRenderer;

class GhostHolder {
  public:
    static constexpr int kGhostLayer = layers::kGhost;

    // Every object under `root` that carries a sprite, except those tagged "arme" (weapons keep
    // their colour and layer). A second call while ghostly changes nothing.
    void apply(GameObject& root, float alpha);
    // Puts every object back; safe to call when not ghostly, and on objects destroyed meanwhile.
    // Weapons call it when their power ends and on disable/destroy, so a round that ends during the
    // power leaves no ghost behind.
    void restore();
    bool ghostly() const { return !saved_.empty(); }

  private:
    struct Saved {
        Handle<GameObject> object;
        Handle<SpriteRenderer> sprite;
        int layer;
        float alpha;
    };
    std::vector<Saved> saved_;
};

}  // namespace rc
