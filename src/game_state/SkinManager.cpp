/*
 * Turns the unlock mask into an Accessible flag on the accessories and keeps the padlocks in step
 * with the previews. After start has found the GameManager, DataSkin fills the lists and calls
 * CheckAvailableSkin with its index passed through the member SkinAssetNumber; activeSkin then
 * repeats. The flags are only ever raised here, never lowered.
 */
#include "game_state/SkinManager.h"

#include <cstdint>

#include "game_state/SceneLookup.h"
#include "game_state/scene_names.h"

namespace rc {

namespace {
// Walks the mask's powers of two from `limit` down; true when one of them is 2^unlock.
bool maskGrants(int64_t mask, int64_t limit, int unlock) {
    // The range keeps 2^unlock within a positive int, the type the mask is stored in.
    if (unlock < 0 || unlock > 30) return false;
    const int64_t wanted = int64_t{1} << unlock;
    bool granted = false;
    // Mask 13 with limit 8 takes 8, 4 and 1 and skips 2, so unlock 2 is granted and unlock 1 is
    // not. The limit must be the mask's highest power: starting at 4 would leave too much over and
    // grant 2 as well.
    for (int64_t p = limit; p >= 1; p /= 2)
        if (mask >= p) {
            mask -= p;
            granted = granted || p == wanted;
        }
    return granted;
}

template <class Entry>
Entry* entryAt(const std::vector<Handle<Entry>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

template <class Entry>
bool onDisplay(const Entry* e) {
    auto* s = e ? e->gameObject().template get<SpriteRenderer>() : nullptr;
    return s && s->enabled();
}
}  // namespace

void SkinManager::start() {
    GameObject* gm = lookup::require(world(), scene_names::kGameManager, "SkinManager");
    Gmanaj = gm ? gm->get<GameManager>() : nullptr;
    // The catalogue is due before the first padlock pass at 0.2 s, which reads its lists.
    invoke("DataSkin", 0.1f);
    invokeRepeating("activeSkin", 0.2f, 0.2f);
}

void SkinManager::DataSkin() {
    if (!Gmanaj) return;
    SkinMaskNumber = Gmanaj->SkinNumber;
    skinB.clear();
    skinR.clear();
    for (SkinBleu* b : world().findAll<SkinBleu>(true)) skinB.emplace_back(b);
    for (SkinRouge* r : world().findAll<SkinRouge>(true)) skinR.emplace_back(r);
    if (SkinMaskNumber >= 1) {
        // A 64-bit value is needed because doubling 2^30 would overflow an int. Mask 13 ends at 8.
        int64_t p = 1;
        while (p * 2 <= SkinMaskNumber) p *= 2;
        limitNumber = static_cast<int>(p);
    }
    for (int i = 0; i < static_cast<int>(skinB.size()); ++i) {
        SkinAssetNumber = i;
        CheckAvailableSkin();
    }
}

void SkinManager::CheckAvailableSkin() {
    if (limitNumber < 1) return;
    // A scene with fewer right entries than left ones leaves those pairs half examined.
    if (SkinBleu* b = entryAt(skinB, SkinAssetNumber);
        b && maskGrants(SkinMaskNumber, limitNumber, b->UnlockNum))
        b->Accessible = true;
    if (SkinRouge* r = entryAt(skinR, SkinAssetNumber);
        r && maskGrants(SkinMaskNumber, limitNumber, r->UnlockNum))
        r->Accessible = true;
}

void SkinManager::activeSkin() {
    if (!Gmanaj) return;
    Gmanaj->ResetMenuScreen = true;
    if (!Gmanaj->CharCustomize) return;
    for (int i = 0; i < static_cast<int>(skinB.size()); ++i) {
        // One padlock serves a whole side, so only an entry on display may set it; otherwise the
        // last entry in the list would decide.
        if (SkinBleu* b = entryAt(skinB, i); onDisplay(b))
            lookup::setActive(VerrouBleu.get(), !b->Accessible);
        if (SkinRouge* r = entryAt(skinR, i); onDisplay(r))
            lookup::setActive(VerrouRouge.get(), !r->Accessible);
    }
}

}  // namespace rc
