#include "match/weaponChoose.h"

#include "combat/scene_refs.h"
#include "game_state/Effacable.h"
#include "game_state/GameManager.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "match/weapon_index.h"

namespace rc {

namespace wi = weapon_index;

namespace {

// Accessory objects of one side whose number is the chosen one.
template <class Skin>
void activateAccessories(World& world, int chosen) {
    for (Skin* s : world.findAll<Skin>(true, false))
        if (s->num == chosen) s->gameObject().setActive(true);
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
    if (gm->weaponB == wi::kRandom) Choose1 = world().random().range(0, wi::kCount);
    if (gm->weaponR == wi::kRandom) {
        Choose2 = world().random().range(0, wi::kCount);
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

// Weapons not in the scene yet are empty fields: they are skipped.
void weaponChoose::activateWeapons() {
    const GameManager& gm = *SkinChoose;
    for (const wi::Row& row : wi::rows())
        if (wi::sideHas(gm.weaponB, Choose1, row.index))
            for (auto field : row.left)
                if (GameObject* o = (this->*field).get()) o->setActive(true);
    for (const wi::Row& row : wi::rows())
        if (wi::sideHas(gm.weaponR, Choose2, row.index))
            for (auto field : row.right)
                if (GameObject* o = (this->*field).get()) o->setActive(true);
}

void weaponChoose::clearDormantWeapons() {
    for (Effacable* e : world().findAll<Effacable>(true, false))
        if (!e->gameObject().activeInHierarchy()) world().destroy(&e->gameObject());
}

void weaponChoose::clearUnusedPools() {
    const GameManager& gm = *SkinChoose;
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
