/*
 * Makes an object pulse between its starting x scale divided and multiplied by 1.1.
 */
#include "game_state/makeview.h"

namespace rc {

void makeview::start() {
    float x = transform().localScale().x;
    taille = normaltaille = x;
    Maxtaille = x * 1.1f;
    Mintaille = x / 1.1f;
}

void makeview::fixedUpdate() {
    // The flag flattens the height: a scale of 1 gives 0.6.
    float h = newButtonGrwo ? taille * 0.5f + 0.1f : taille;
    transform().setLocalScale({taille, h, taille});
    // At a starting scale of 1 the rise to 1.1 takes about 15 steps.
    const float d = normaltaille / 150;
    if (grow) {
        taille += d;
        if (taille > Maxtaille) grow = false;
    } else {
        taille -= d;
        if (taille < Mintaille) grow = true;
    }
}

}  // namespace rc
