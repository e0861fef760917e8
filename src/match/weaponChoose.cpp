/*
 * Turns the GameManager's weapon and accessory choices into active scene objects. awake runs one
 * sequence: slots and pools attach scene objects to fields by name, random choices are drawn,
 * chosen objects are activated, and leftovers are destroyed. The order matters, since activation
 * reads the fields fillSlots set and the clean-up destroys what is still inactive. Choose1 and
 * Choose2 carry the draws, and the tables in weapon_index say which fields belong to which weapon.
 */
#include "match/weaponChoose.h"

#include <fmt/format.h>

#include "combat/scene_refs.h"
#include "game_state/Effacable.h"
#include "game_state/GameManager.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "match/PoolSlot.h"
#include "match/WeaponSlot.h"
#include "match/built_weapons.h"
#include "match/weapon_index.h"
#include "platform/core/fields.h"

namespace rc {

namespace wi = weapon_index;

namespace {

// Accessory objects of one side whose number is the chosen one.
template <class Skin>
void activateAccessories(World& world, int chosen) {
    for (Skin* s : world.findAll<Skin>(true, false))
        if (s->num == chosen) s->gameObject().setActive(true);
}

// A random draw among the built weapons, as weapon index - 1.
int drawBuilt(World& world) {
    // For example, position 4 of kBuilt holds 6, so the draw is 5. The upper bound passed is the
    // list's size, so this relies on range leaving that bound out.
    return wi::kBuilt[static_cast<size_t>(world.random().range(0, static_cast<int>(wi::kBuilt.size())))] - 1;
}

}  // namespace

void weaponChoose::awake() {
    SkinChoose = refs::gameManager(world());
    Choose1 = Choose2 = wi::kNoDraw;
    GameManager* gm = SkinChoose.get();
    if (!gm) {
        world().log().warning("weaponChoose: no \"GameManager\" in the scene; no weapon handed out");
        return;
    }
    fillSlots();
    fillPools();
    if (gm->weaponB == wi::kRandom) Choose1 = drawBuilt(world());
    if (gm->weaponR == wi::kRandom) {
        Choose2 = drawBuilt(world());
        // With both sides random and RandomSameWeapon set, the left draw replaces the one just
        // made.
        if (gm->weaponB == wi::kRandom && gm->RandomSameWeapon) Choose2 = Choose1;
    }
    dressAccessories();
    activateWeapons();
    clearDormantWeapons();
    clearUnusedPools();
}

void weaponChoose::dressAccessories() {
    activateAccessories<SkinBleu>(world(), SkinChoose->AccesorieB);
    activateAccessories<SkinRouge>(world(), SkinChoose->AccesorieR);
}

// Each weapon object's template names its field; fields set in the scene are kept.
void weaponChoose::fillSlots() {
    auto fields = collectFields(*this);
    for (WeaponSlot* slot : world().findAll<WeaponSlot>(true, false)) {
        const FieldRef* f = findField(fields, slot->field());
        // accepts is asked before the cast below, so a slot naming a field that cannot hold its
        // object is reported and skipped.
        if (!f || f->kind != FieldKind::Ref || !f->ref->accepts(&slot->gameObject())) {
            world().log().warning(fmt::format("weaponChoose: \"{}\" names no weapon field '{}'",
                                              slot->gameObject().name, slot->field()));
            continue;
        }
        auto& h = *static_cast<Handle<GameObject>*>(f->ptr);
        // The first slot to reach an empty field keeps it; a later slot naming the same field is
        // ignored without a warning.
        if (!h) h = &slot->gameObject();
    }
}

// Pooled projectiles join their side's pool, in scene order.
void weaponChoose::fillPools() {
    auto fields = collectFields(*this);
    for (PoolSlot* slot : world().findAll<PoolSlot>(true, false)) {
        const FieldRef* f = findField(fields, slot->field());
        // The field is matched by address against the pool members, so a name that exists but is
        // no pool also ends in the warning.
        std::vector<Handle<GameObject>>* pool = nullptr;
        for (const wi::PoolRow& p : wi::pools())
            for (auto member : {p.left, p.right})
                if (f && f->ptr == &(this->*member)) pool = &(this->*member);
        if (!pool) {
            world().log().warning(fmt::format("weaponChoose: \"{}\" names no pool field '{}'",
                                              slot->gameObject().name, slot->field()));
            continue;
        }
        GameObject* o = &slot->gameObject();
        // An object already listed in the pool is not added twice.
        if (std::none_of(pool->begin(), pool->end(), [o](const Handle<GameObject>& h) { return h == o; }))
            pool->push_back(o);
    }
}

// Weapons not in the scene yet are empty fields: they are skipped, with one warning per side.
void weaponChoose::activateWeapons() {
    const GameManager& gm = *SkinChoose;
    auto activate = [&](int chosen, int draw, const char* side, bool right) {
        for (const wi::Row& row : wi::rows()) {
            if (!wi::sideHas(chosen, draw, row.index)) continue;
            // One object found is enough: a weapon with only one of its two objects present passes
            // without a warning.
            bool any = false;
            for (auto field : right ? row.right : row.left)
                if (GameObject* o = (this->*field).get()) o->setActive(true), any = true;
            if (!any)
                world().log().warning(
                    fmt::format("weaponChoose: the {} side's weapon {} ({}) has no objects in the scene",
                                side, row.index, row.label));
        }
    };
    activate(gm.weaponB, Choose1, "left", false);
    activate(gm.weaponR, Choose2, "right", true);
}

// Must run after activation: the chosen weapons are spared only because they are active by now. An
// object under an inactive parent counts as dormant too.
void weaponChoose::clearDormantWeapons() {
    for (Effacable* e : world().findAll<Effacable>(true, false))
        if (!e->gameObject().activeInHierarchy()) world().destroy(&e->gameObject());
}

void weaponChoose::clearUnusedPools() {
    const GameManager& gm = *SkinChoose;
    // Each side is judged alone: if only the left side has weapon 27, PiocheBleu stays and the
    // objects in PiocheRouge are destroyed. The handles themselves remain in the vector.
    auto clear = [&](std::vector<Handle<GameObject>>& pool) {
        for (auto& h : pool)
            if (h) world().destroy(h.get());
    };
    for (const wi::PoolRow& p : wi::pools()) {
        if (!wi::sideHas(gm.weaponB, Choose1, p.index)) clear(this->*p.left);
        if (!wi::sideHas(gm.weaponR, Choose2, p.index)) clear(this->*p.right);
    }
}

}  // namespace rc
