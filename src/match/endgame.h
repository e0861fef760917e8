#pragma once
// A round-end object: the first fighter part that touches it gives the round to the other side. It
// counts the round, shows the end message and maybe the rating prompt, then reloads the scene.
#include "game_state/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class endgame : public Behaviour {
    RC_CLASS(endgame)
  public:
    Handle<GameManager> GameManag;
    Handle<GameObject> EndMessage;
    Handle<GameObject> RateButton;
    Handle<BoxCollider2D> Yes;
    Handle<BoxCollider2D> No;
    Handle<GameObject> RightJoy;
    Handle<GameObject> LeftJoy;
    Handle<Rigidbody2D> rbjoueur1;
    Handle<Rigidbody2D> rbjoueur2;
    bool STOP = false;
    int timeToReset = 1;
    bool doubleObject = false;  // not used
    bool Bomb = false;
    RC_FIELDS(GameManag, EndMessage, RateButton, Yes, No, RightJoy, LeftJoy, rbjoueur1, rbjoueur2, STOP,
              timeToReset, doubleObject, Bomb)

    enum class Side { Left, Right };

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;
    void onTriggerEnter(Collider2D& other) override;

    // A tap at a screen position while the end countdown runs: the rating prompt's answers.
    void checkTouch(Vec3 screenPosition);

  private:
    // The two tests every contact goes through; true when one of them ended the round.
    bool decisiveContact(GameObject& x);
    bool collidersOff() const;
    void endRound(Side winner, bool fromIntangiblePart);
    void showRatingPrompt();
    void answerNo();
};

}  // namespace rc
