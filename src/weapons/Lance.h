#pragma once
// The lance: steered by its shaft, aimed with the tether-style fields. Its power pumps the shaft in
// and out on its handle joint for 70 steps, pushing it along the aim on every outward stroke; the
// cooldown runs 200.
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

class Lance : public Behaviour {
    RC_CLASS(Lance)
  public:
    static constexpr int kCooldown = 200;
    static constexpr int kThrustUntil = 131;  // the firing step and the 69 after it
    static constexpr int kSnapBackAt = 130;
    static constexpr int kYoyoPowerSteps = 30;
    static constexpr float kThrustForce = 5;
    static constexpr float kRetractSlowdown = 1.5f;
    // The anchor's travel along the shaft: held at the guard, pushed out to the butt.
    static constexpr float kAnchorIn = -0.1f;
    static constexpr float kAnchorOut = 0.65f;

    Handle<GameManager> SkinChoose;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;
    Handle<Rigidbody2D> rb;
    Handle<HingeJoint2D> JointManche;
    Vec2 YoyoMoove;
    Vec2 YoyoPower;
    bool PlayerOneOrTwo = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int yoyoPower = 0;  // nothing reads it
    int Cooldown = 0;
    Handle<GameObject> YOYO;  // not used
    bool IsBlue = false;
    Handle<PlayerDirection> DirPlayer;
    float speedYoyoPower = 0;  // not used
    float NewAnchorSpeed = 0;
    bool AvantArriere = false;
    Handle<SpriteRenderer> ImageIsReady;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float realVelocity = 0;     // not used
    bool avant = false;
    RC_FIELDS(SkinChoose, leftJoystick, rightJoystick, speed, rb, JointManche, YoyoMoove, YoyoPower,
              PlayerOneOrTwo, timeFirsAtt, PowerhitReady, directionChosen, yoyoPower, Cooldown, YOYO, IsBlue,
              DirPlayer, speedYoyoPower, NewAnchorSpeed, AvantArriere, ImageIsReady, JoystickOnZero, source,
              PowerAbility, gManag, Manager, Camera, realVelocity, avant)

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void fire();
    void thrust();
    void snapBack();
};

}  // namespace rc
