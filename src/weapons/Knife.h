#pragma once
// The dagger: no steering force, it hangs from the hand. Its power is a burst of three slashes, at
// least 21 steps apart, each throwing the slash object (which carries the holder along) and drawing
// a trail; after the third the cooldown is long.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Knife : public Behaviour {
    RC_CLASS(Knife)
  public:
    static constexpr int kSlashCooldown = 20;
    static constexpr int kBurstCooldown = 250;
    static constexpr int kSlashesPerBurst = 3;
    static constexpr float kSlashImpulse = 50;
    static constexpr int kTrailFollowSteps = 30;
    static constexpr float kKnockBackForce = 1006;
    static constexpr float kKnockBackRadius = 1.2f;

    Handle<GameManager> SkinChoose;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;  // not used
    Vec2 YoyoMoove;
    Vec2 YoyoPower;
    bool PlayerOneOrTwo = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int Cooldown = 0;
    int numberOfUlt = 0;
    bool IsBlue = false;
    Handle<LineRenderer> TraceKnife;
    Handle<PlayerDirection> DirPlayer;
    int timeSlach = 0;
    float speedYoyoPower = 0;  // not used
    float distance = 0;        // not used
    Handle<SpriteRenderer> ImageIsReady;
    bool JoystickOnZero = false;
    Handle<GameObject> SliceKnife;
    Handle<PointEffector2D> KnockBack;
    Handle<CircleCollider2D> KnockBackTaille;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, leftJoystick, rightJoystick, speed, YoyoMoove, YoyoPower, PlayerOneOrTwo,
              timeFirsAtt, PowerhitReady, directionChosen, Cooldown, numberOfUlt, IsBlue, TraceKnife,
              DirPlayer, timeSlach, speedYoyoPower, distance, ImageIsReady, JoystickOnZero, SliceKnife,
              KnockBack, KnockBackTaille, source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;

  private:
    void slash();
    void throwSlice();
    void startTrail();
    void followTrail();
};

}  // namespace rc
