/*
 * Holds the tuning, state and entry points of a weapon with two ways of firing: automatic shots
 * from a pool of bullets, and a power with three bullets of its own. Durations are counts of
 * steps, not seconds, so a different physics step changes the real rate of fire. The shot count,
 * the reload and the cooldowns are kept in the object between steps.
 */
#pragma once
// The pistol: shoots by itself every 40 steps while the stick is pushed, reloads for 110 steps after
// every fourth shot (smoke shown), and its power fans three bullets at 0, +10 and -10 degrees.
#include <vector>

#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Gun : public Behaviour {
    RC_CLASS(Gun)
  public:
    static constexpr int kShotEvery = 40;
    static constexpr int kShotsBeforeReload = 4;
    static constexpr int kReloadSteps = 110;
    static constexpr int kPowerCooldown = 190;
    // The angle between neighbouring bullets, not the whole spread: with 10 the outer two leave 20
    // degrees apart.
    static constexpr float kFanDegrees = 10;
    static constexpr float kPowerImpulse = 1.5f;

    Handle<GameManager> SkinChoose;
    std::vector<Handle<GameObject>> arrow;  // the bullet pool
    Handle<GameObject> SuperBullet, SuperBullet1, SuperBullet2;
    Vec2 BulletSpeed;
    // Not the same field as speed further down, which is the recoil factor. The two names differ
    // only in case, so mixing them up still compiles.
    float Speed = 0;
    int CoolDownShoot = 0;
    bool PlayerOneOrTwo = false;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    float speed = 0;  // recoil factor
    Handle<SpriteRenderer> gunsprite;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    int ShootNumber = 0;
    Handle<GameObject> Fumer;
    int ReloadTime = 0;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> PowerAbilityBigShot;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;            // not used
    Asset<AudioClip> PowerAbilityReload;  // the click when a reload starts
    // Names every public field in the order declared above; a field added to the class belongs
    // here too.
    RC_FIELDS(SkinChoose, arrow, SuperBullet, SuperBullet1, SuperBullet2, BulletSpeed, Speed, CoolDownShoot,
              PlayerOneOrTwo, leftJoystick, rightJoystick, direction, Power, timeFirsAtt, PowerhitReady,
              directionChosen, Cooldown, rb, speed, gunsprite, maniment, DirPlayer, JoystickOnZero,
              ShootNumber, Fumer, ReloadTime, source, PowerAbility, PowerAbilityBigShot, gManag, Manager,
              Camera, PowerAbilityReload)

    void awake() override;
    void start() override;
    void fixedUpdate() override;

  private:
    void bigShot();
    void shoot();
    // The turn and the impulse factor are arguments, so one routine can serve both a straight shot
    // and a bullet of the fan.
    void fireBullet(GameObject* bullet, float turnDegrees, float impulseFactor);
};

}  // namespace rc
