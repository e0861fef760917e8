#pragma once
// The sword: no steering force of its own, the aim drives the legs. Its power is a dash along the
// aim while the charge gauge drains; a release with a gauge below full does nothing.
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "weapons/charge_gauge.h"

namespace rc {

class Sword : public Behaviour {
    RC_CLASS(Sword)
  public:
    Handle<GameManager> SkinChoose;
    Vec2 Powerhit;
    Vec2 direction;
    int RecupHit = 0;
    bool PlayerOneOrTwo = false;
    Handle<Rigidbody2D> rbSword;
    float speed2 = 0;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float Propulsion = 0;
    float PropulsionPower = 0;  // not used
    Color Base;
    bool zeroAtteintGaz = false;
    bool playerPress = false;  // not used
    Handle<GameObject> Gaz;
    Handle<LineRenderer> SwordCharge;
    Handle<Jambe> Jambecode1, Jambecode2;
    Handle<GameObject> Jambe1, Jambe2;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, Powerhit, direction, RecupHit, PlayerOneOrTwo, rbSword, speed2, leftJoystick,
              rightJoystick, timeFirsAtt, PowerhitReady, directionChosen, Propulsion, PropulsionPower, Base,
              zeroAtteintGaz, playerPress, Gaz, SwordCharge, Jambecode1, Jambecode2, Jambe1, Jambe2,
              DirPlayer, JoystickOnZero, source, PowerAbility, gManag, Manager, Camera)

    // Repeating call: the gauge fills by one notch.
    void recupstate();
    RC_METHODS(&Sword::recupstate)

    void awake() override;
    void fixedUpdate() override;

  private:
    void aim();
    void gaugeRefilled();
    void dash();
    void fire();
    void setGaugeColor(Color c);
    charge_gauge::Dash gaugeState();
};

}  // namespace rc
