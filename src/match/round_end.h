#pragma once
// The steps a round end shares, whether a decisive contact (endgame) or an empty health bar (barre)
// decided it.
#include "platform/core/world.h"

namespace rc {

class Rigidbody2D;

namespace round_end {

// Switches off the colliders of every round-end object: no further decisive contacts anywhere.
void disableDecisiveContacts(World& world);
bool endMessageShown(GameObject* endMessage);
void showEndMessage(GameObject* endMessage);
// The end message takes the sprite colour of the winner's head, fully opaque.
void paintEndMessage(GameObject* endMessage, GameObject* winnerHead);
// One player against the computer reads the banner from the player's side: the computer's win shows
// the end message's "Defeat" words and plate instead of its own.
void wordEndMessage(GameObject* endMessage, bool leftWon);
// The advert controller decides whether this request shows an interstitial.
void requestLimitedInterstitial(World& world);
void freezeCompletely(Rigidbody2D* body);
void reloadActiveScene(World& world);

}  // namespace round_end
}  // namespace rc
