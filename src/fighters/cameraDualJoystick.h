#pragma once
// The fight camera: follows the fighters and zooms out as they move apart; against the computer it
// leans towards the human, in survival it follows the player (or frames both players).
#include "game_state/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/render/camera.h"

namespace rc {

class cameraDualJoystick : public Behaviour {
    RC_CLASS(cameraDualJoystick)
  public:
    Handle<GameManager> SkinChoose;
    Vec3 Zoom;
    Handle<GameObject> Joueur;
    Handle<GameObject> Joueur2;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;
    float tailleCamera = 10;
    float SmouthCamera = 0;
    Handle<Camera> cam;
    float TwoPlayerFocusValue = 0;
    RC_FIELDS(SkinChoose, Zoom, Joueur, Joueur2, xpos, ypos, delay, tailleCamera, SmouthCamera, cam,
              TwoPlayerFocusValue)

    void start() override;
    void update() override;

    // The size for a distance between the tracked objects, by mode (survival one-player keeps `current`).
    static float sizeFor(bool survival, bool twoPlayerSurvival, bool onePlayer, float distance, float current,
                         float twoPlayerFocus);
};

}  // namespace rc
