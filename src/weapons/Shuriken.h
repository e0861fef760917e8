#pragma once
// The throwing stars: three throws of one star 50 steps apart, then a fire dash that turns the
// holder invisible and intangible for 118 steps with twenty times the steering force.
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
#include "platform/render/sprite_renderer.h"
#include "weapons/ghost_holder.h"

namespace rc {

class Shuriken : public Behaviour {
    RC_CLASS(Shuriken)
  public:
    static constexpr int kCooldown = 50;
    static constexpr int kDashCooldown = 125;
    static constexpr int kStars = 3;
    static constexpr int kDashSteps = 120;
    static constexpr int kDashEndsAt = 3;  // undone when FireCooldown passes 3: 118 steps after the dash
    static constexpr float kDashForce = 20;
    static constexpr float kThrowImpulse = 21;
    static constexpr float kDashImpulse = 50;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;
    int NumberShuriken = 0;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;  // not used
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    bool PlayerOneOrTwo = false;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<GameObject> fire;
    Handle<SpriteRenderer> symboleUlt;
    bool isBlue = false;  // not used
    int FireCooldown = 0;
    Handle<GameObject> FireCooldownIndic;
    Handle<PointEffector2D> KnockBack;         // not used
    Handle<CircleCollider2D> KnockBackTaille;  // not used
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> PowerAbilityUltime;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    Handle<GameObject> PlayerParent;
    RC_FIELDS(SkinChoose, Montagne, NumberShuriken, leftJoystick, rightJoystick, speed, direction, Power,
              timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, DirPlayer,
              JoystickOnZero, fire, symboleUlt, isBlue, FireCooldown, FireCooldownIndic, KnockBack,
              KnockBackTaille, source, PowerAbility, PowerAbilityUltime, gManag, Manager, Camera,
              PlayerParent)

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void showNextPower();
    void throwStar();
    void startDash();
    void endDash();
    void setOwnCollider(bool on);

    // The holder's own layers and alphas, taken when the dash starts (after any re-layering of the
    // match set-up) and put back object by object.
    GhostHolder ghost_;
};

}  // namespace rc
