#pragma once
// The spear: steered through the holder's arm, with the other arm pushed against the aim. Its
// power throws a spear along the aim; the cooldown runs 200.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Lancier : public Behaviour {
    RC_CLASS(Lancier)
  public:
    static constexpr int kCooldown = 200;
    static constexpr float kThrowImpulse = 25;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    bool PlayerOneOrTwo = false;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float maniment = 0;
    Handle<Rigidbody2D> Bras;
    Handle<Rigidbody2D> AutreBras;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<SpriteRenderer> symboleUlt;
    bool isBlue = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float ReculLance = 0;
    bool StopContinue = false;  // not used
    Handle<Rigidbody2D> Corps;  // not used
    RC_FIELDS(SkinChoose, Montagne, leftJoystick, rightJoystick, direction, Power, timeFirsAtt, Cooldown, rb,
              PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, Bras, AutreBras, DirPlayer,
              JoystickOnZero, symboleUlt, isBlue, source, PowerAbility, gManag, Manager, Camera, ReculLance,
              StopContinue, Corps)

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void fire();
    HingeJoint2D* otherArmJoint() const;

    // The other arm swings freely while the spear is held; its own limits come back when it is put away.
    bool otherArmLimited_ = false;
    bool otherArmFreed_ = false;
};

}  // namespace rc
