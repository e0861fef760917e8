#pragma once
// The flail: a spiked ball on a string from the hand, steered by the ball itself. Its power bursts
// at the ball, knocking the opponent back, and holds the ball still in the air for 50 steps; the
// cooldown runs 200. A ball that strikes a weapon is braked for four steps.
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
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Yoyo : public Behaviour {
    RC_CLASS(Yoyo)
  public:
    static constexpr int kCooldown = 200;
    static constexpr int kFrozenFrom = 151;  // frozen while the cooldown is this or more: 50 steps
    static constexpr int kFreezeSteps = 30;
    static constexpr float kSteerFactor = 1.2f;
    static constexpr float kKnockBackForce = 1030;
    static constexpr float kKnockBackRadius = 1.26f;
    static constexpr float kStrikeBrake = 1.3f;
    static constexpr float kFollowBrake = 1.4f;
    static constexpr int kBrakeSteps = 3;

    Handle<GameManager> SkinChoose;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Handle<GameObject> Bras;
    float speed = 0;
    Handle<Rigidbody2D> rb;
    Vec2 YoyoMoove;
    Vec2 YoyoPower;  // nothing reads it
    bool PlayerOneOrTwo = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int yoyoPower = 0;
    int Cooldown = 0;
    Handle<GameObject> YOYO;
    Handle<ParticleSystem> TrailYOYO;
    Handle<GameObject> ExplosionYoyo;
    Handle<GameObject> ExplosionYoyoCollider;
    bool IsBlue = false;
    Handle<LineRenderer> filDuYoyo;
    Handle<PlayerDirection> DirPlayer;
    float speedYoyoPower = 0;  // not used
    float distance = 0;
    Handle<SpriteRenderer> ImageIsReady;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float realVelocity = 0;     // not used
    Handle<PointEffector2D> KnockBack;
    Handle<CircleCollider2D> KnockBackTaille;
    int stopCounter = 0;
    RC_FIELDS(SkinChoose, leftJoystick, rightJoystick, Bras, speed, rb, YoyoMoove, YoyoPower, PlayerOneOrTwo,
              timeFirsAtt, PowerhitReady, directionChosen, yoyoPower, Cooldown, YOYO, TrailYOYO,
              ExplosionYoyo, ExplosionYoyoCollider, IsBlue, filDuYoyo, DirPlayer, speedYoyoPower, distance,
              ImageIsReady, JoystickOnZero, source, PowerAbility, gManag, Manager, Camera, realVelocity,
              KnockBack, KnockBackTaille, stopCounter)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onDisable() override;

  private:
    void drawString();
    void fire();
    void holdOrSteer();
    void showReady();
};

}  // namespace rc
