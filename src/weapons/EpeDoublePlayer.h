#pragma once
// A free sword that each player steers by position with their own stick and dashes with the charge
// gauge. It resolves its own hits: knock-back only, no health damage. It does nothing until `active`
// is set, so a scene decides when both players are there to hold it.
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "weapons/charge_gauge.h"

namespace rc {

class EpeDoublePlayer : public Behaviour {
    RC_CLASS(EpeDoublePlayer)
  public:
    Vec2 direction;
    Vec2 Powerhit;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float speed = 0;
    float speed2 = 0;
    bool chargePower = false;  // not used
    Handle<Rigidbody2D> rb;
    Handle<Rigidbody2D> rbautre;
    float chocpower = 0;
    int choctime = 0;
    float Propulsion = 0;
    float PropulsionPower = 0;  // not used
    bool active = false;
    int RecupHit = 0;
    int timeFirsAtt = 0;
    int randomAttackAi = 0;  // not used
    Handle<LineRenderer> SwordCharge;
    Handle<GameObject> collision;
    Handle<GameObject> Gaz;
    Color Base;
    bool zeroAtteintGaz = false;
    bool playerPress = false;  // not used
    bool PlayerOneOrTwo = false;
    Handle<AudioSource> SoundSource;  // not used
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    RC_FIELDS(direction, Powerhit, PowerhitReady, directionChosen, speed, speed2, chargePower, rb, rbautre,
              chocpower, choctime, Propulsion, PropulsionPower, active, RecupHit, timeFirsAtt, randomAttackAi,
              SwordCharge, collision, Gaz, Base, zeroAtteintGaz, playerPress, PlayerOneOrTwo, SoundSource,
              leftJoystick, rightJoystick)

    // Repeating call: the gauge fills by one notch.
    void recupstate();
    RC_METHODS(&EpeDoublePlayer::recupstate)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    Vec2 readStick() const;
    void moveBy(Vec2 delta);
    void fire();
    // A hit on a body part: strength s at each contact point, halved while the spark still plays.
    void hitBodyPart(const Collision2D& c, float s);
    bool sparkPlaying() const;
    void knockBack(Rigidbody2D* body, Vec2 force);
    charge_gauge::Dash gaugeState();
};

}  // namespace rc
