/*
 * Fades an object tree's sprites and moves them to the ghost layer, with one saved list as both
 * undo record and on/off flag.
 */
#include "weapons/ghost_holder.h"

#include "platform/render/sprite_renderer.h"
#include "weapons/for_each_below.h"

namespace rc {

void GhostHolder::apply(GameObject& root, float alpha) {
    if (ghostly()) return;
    forEachBelow(root, [&](GameObject& o) {
        SpriteRenderer* s = o.get<SpriteRenderer>();
        if (!s || o.tag == "arme") return;
        // Recorded before the writes below, or restore() would bring back ghost values.
        saved_.push_back({&o, s, o.layer(), s->color.a});
        o.setLayer(kGhostLayer);
        s->color.a = alpha;
    });
}

void GhostHolder::restore() {
    for (Saved& s : saved_) {
        if (GameObject* o = s.object.get()) o->setLayer(s.layer);
        if (SpriteRenderer* r = s.sprite.get()) r->color.a = s.alpha;
    }
    saved_.clear();
}

}  // namespace rc
