#pragma once
// The hammer: steered by its own body while no dash is under way. Its power spends the charge gauge
// as the sword's does, but instead of dashing it whirls the hammer about the hand, one way or the
// other by the side aimed at, with a knock-back field around the head.
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "weapons/charge_gauge.h"

namespace rc {

class Hammer : public Behaviour {
    RC_CLASS(Hammer)
  public:
    static constexpr float kKnockBackForce = 1035;
    static constexpr float kKnockBackRadius = 1.1f;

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
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    Handle<PointEffector2D> KnockBack;
    Handle<CircleCollider2D> KnockBackTaille;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, Powerhit, direction, RecupHit, PlayerOneOrTwo, rbSword, speed2, leftJoystick,
              rightJoystick, timeFirsAtt, PowerhitReady, directionChosen, Propulsion, PropulsionPower, Base,
              zeroAtteintGaz, playerPress, Gaz, SwordCharge, Jambecode1, Jambecode2, Jambe1, Jambe2, maniment,
              DirPlayer, KnockBack, KnockBackTaille, JoystickOnZero, source, PowerAbility, gManag, Manager,
              Camera)

    // Repeating call: the gauge fills by one notch.
    void recupstate();
    RC_METHODS(&Hammer::recupstate)

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void aim();
    void spin();
    void fire();
    void setLegs(Vec2 moove);
    charge_gauge::Dash gaugeState();
};

}  // namespace rc
