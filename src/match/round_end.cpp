/*
 * Holds the small steps that end a round, so that different causes of a round end look the same on
 * screen. The functions work on what they are handed or find in the world and keep no state of
 * their own. Missing objects or components are skipped, so a scene without an end message still
 * gets through the sequence.
 */
#include "match/round_end.h"

#include "game_state/GameManager.h"
#include "match/endgame.h"
#include "monetization/AdsManager.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc::round_end {

void disableDecisiveContacts(World& world) {
    // Inactive endgame objects are included, so one activated later in the round has its colliders
    // off too.
    for (endgame* e : world.findAll<endgame>(true, false))
        for (Collider2D* c : e->gameObject().getAll<Collider2D>()) c->setEnabled(false);
}

bool endMessageShown(GameObject* endMessage) {
    auto* sprite = endMessage ? endMessage->get<SpriteRenderer>() : nullptr;
    return sprite && sprite->enabled();
}

void showEndMessage(GameObject* endMessage) {
    if (auto* sprite = endMessage ? endMessage->get<SpriteRenderer>() : nullptr) sprite->setEnabled(true);
}

void paintEndMessage(GameObject* endMessage, GameObject* winnerHead) {
    auto* sprite = endMessage ? endMessage->get<SpriteRenderer>() : nullptr;
    auto* head = winnerHead ? winnerHead->get<SpriteRenderer>() : nullptr;
    if (!sprite || !head) return;
    // Works on a copy of the head's colour, so raising alpha to 1 leaves a faded head as it is.
    Color c = head->color;
    c.a = 1;
    sprite->color = c;
}

void wordEndMessage(GameObject* endMessage, bool leftWon) {
    const GameManager* gm = GameManager::instance.get();
    // A left win, a match without OnePlayer or a missing GameManager keeps the banner's own
    // sprites.
    if (!endMessage || leftWon || !gm || !gm->OnePlayer) return;
    // The words and their plate, each from its inactive holder.
    for (auto [shown, holder] : {std::pair{"", "Defeat"}, std::pair{"Fond", "Defeat/Back"}}) {
        GameObject* to = *shown ? endMessage->findChild(shown) : endMessage;
        GameObject* from = endMessage->findChild(holder);
        auto* target = to ? to->get<SpriteRenderer>() : nullptr;
        auto* source = from ? from->get<SpriteRenderer>() : nullptr;
        // Only the sprite is swapped; the colour set by paintEndMessage stays.
        if (target && source) target->sprite = source->sprite;
    }
}

void requestLimitedInterstitial(World&) {
    if (AdsManager* ads = AdsManager::adcontrol.get()) ads->ShowAdsLimitInterstitialAd();
}

void freezeCompletely(Rigidbody2D* body) {
    if (body) body->constraints = RigidbodyConstraints2D::FreezeAll;
}

void reloadActiveScene(World& world) { world.loadScene(world.activeScene()); }

}  // namespace rc::round_end
