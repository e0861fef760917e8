/*
 * Moves the camera each frame towards a point chosen by game mode, then sets its zoom from the
 * distance between the two tracked objects. start() fetches the GameManager whose flags pick the
 * mode; without one, update() frames the midpoint as for two players. Speed is proportional to the
 * remaining gap, so the camera eases in rather than snapping.
 */
#include "fighters/cameraDualJoystick.h"

#include <algorithm>

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/core/world.h"

namespace rc {

namespace {
constexpr float kBaseSize = 11.69f;  // the size at the usual starting distance of the fighters
constexpr float kBaseDistance = 16.9f;
}  // namespace

// At distance 26.9, ten above the base, the size is 13.69 against the computer and 14.19 for two
// players; two-player survival gives 12.69 unless twoPlayerFocus is larger.
float cameraDualJoystick::sizeFor(bool survival, bool twoPlayerSurvival, bool onePlayer, float d,
                                  float current, float twoPlayerFocus) {
    if (survival && !twoPlayerSurvival) return current;
    if (survival) return std::max(kBaseSize + (d - kBaseDistance) / 10, twoPlayerFocus);
    if (onePlayer) return kBaseSize + (d - kBaseDistance) / 5;
    return kBaseSize + (d - kBaseDistance) / 4;
}

void cameraDualJoystick::start() {
    if (cam) cam->orthographicSize = tailleCamera;
    SmouthCamera = tailleCamera;
    SkinChoose = refs::gameManager(world());
}

void cameraDualJoystick::update() {
    GameObject* a = Joueur.get();
    GameObject* b = Joueur2.get();
    if (!a || !b) return;
    const GameManager* gm = SkinChoose.get();
    bool survival = gm && gm->Survival;
    bool twoSurvival = survival && gm->TwoPlayerSurvival;
    bool onePlayer = gm && gm->OnePlayer;
    Vec3 pa = a->transform().position(), pb = b->transform().position();

    Vec2 target;
    float gain = 3;
    if (survival && !twoSurvival) {
        target = pa.xy();
    } else if (twoSurvival) {
        target = (pa.xy() + pb.xy()) * 0.5f;
        // Speeds up the horizontal chase only; ypos keeps its own factor of 3.
        gain = 10;
    } else if (onePlayer) {
        // With Joueur at x 0 and Joueur2 at x 12 this aims at x 2, not at the midpoint 6.
        target = (pa.xy() * 5 + pb.xy()) / 6;  // lean towards the human
    } else {
        target = (pa.xy() + pb.xy()) * 0.5f;
    }
    Vec3 here = transform().position();
    // The speed reaches zero at target.x + delay, so delay is a sideways offset, not a time.
    xpos = (delay + target.x - here.x) * gain;
    ypos = (target.y - here.y) * 3;
    float dt = world().time().deltaTime;
    transform().translate({xpos * dt, 0, 0}, Space::Self);
    transform().translate({0, ypos * dt, 0}, Space::Self);
    Vec3 moved = transform().position();
    Zoom = {moved.x - pa.x, moved.y - pa.y, 0};

    float d = Vec3::distance(a->transform().position(), b->transform().position());
    tailleCamera = sizeFor(survival, twoSurvival, onePlayer, d, tailleCamera, TwoPlayerFocusValue);
    if (cam) cam->orthographicSize = tailleCamera;
}

}  // namespace rc
