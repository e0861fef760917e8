#pragma once
// A foot: while it touches ground it lifts a body part of the fighter, and it tells the steering
// behaviour when the fighter last touched or left the ground.
#include "fighters/PlayerDirection.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class Pied : public Behaviour {
    RC_CLASS(Pied)
  public:
    Handle<Rigidbody2D> rg;
    Handle<Rigidbody2D> rgPied;
    Vec2 jump;
    bool haut = false;
    float puissanceJump = 0;
    bool IsPlayer = false;  // not used
    Handle<PlayerDirection> DirectionJoueur;
    int TimeControll = 0;
    RC_FIELDS(rg, rgPied, jump, haut, puissanceJump, IsPlayer, DirectionJoueur, TimeControll)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;
    void onCollisionExit(const Collision2D& c) override;

  private:
    void grounded(float lift);
};

}  // namespace rc
