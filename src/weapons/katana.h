#pragma once
// The katana: steered by its own body. Its power sets the blade aflame and multiplies the steering
// force by ten for 148 steps, while the cooldown runs 375. The state it draws is never used.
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

namespace rc {

class katana : public Behaviour {
    RC_CLASS(katana)
  public:
    static constexpr int kCooldown = 375;
    static constexpr int kFlameSteps = 150;  // counted down to 2: the flame burns 148 steps
    static constexpr int kFlameEndsAt = 2;
    static constexpr float kFlameForce = 10;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;  // not used
    int StatePower = 0;           // drawn, never read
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
    bool isBlue = false;
    int FireCooldown = 0;
    Handle<PointEffector2D> KnockBack;         // not used
    Handle<CircleCollider2D> KnockBackTaille;  // not used
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, Montagne, StatePower, leftJoystick, rightJoystick, speed, direction, Power,
              timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, DirPlayer,
              JoystickOnZero, fire, symboleUlt, isBlue, FireCooldown, KnockBack, KnockBackTaille, source,
              PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;

  private:
    void flameCountdown();
    void ignite();
    void putOut();
};

}  // namespace rc
