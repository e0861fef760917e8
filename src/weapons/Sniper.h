/*
 * Holds the rifle's tuning values and the state its two attacks share. CoolDownShoot counts up and
 * goes back to zero with an ordinary shot, while Cooldown counts down and is set again by the
 * power.
 */
#pragma once
// The rifle: shoots by itself every 55 steps, never reloads; each ordinary bullet deals 0.173. Its
// power is one fast bullet, turned half a turn, with a full recoil.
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

class Sniper : public Behaviour {
    RC_CLASS(Sniper)
  public:
    static constexpr int kShotEvery = 55;
    // The step after a power sees 219, under the recoil limit of 220 in Sniper.cpp. A value of 222
    // would be seen as 221 and add a second push.
    static constexpr int kPowerCooldown = 220;
    // Written into the pooled bullet at each ordinary shot, replacing the damage it carried.
    static constexpr float kShotDamage = 0.173f;

    Handle<GameManager> SkinChoose;
    std::vector<Handle<GameObject>> arrow;  // the bullet pool
    Handle<GameObject> SuperBullet;
    // Only y is rewritten, from Speed or SpeedUltime; x keeps the value it was given.
    Vec2 BulletSpeed;
    // Not to be confused with speed below, which differs by case alone and scales the recoil.
    float Speed = 0;
    float SpeedUltime = 0;
    int CoolDownShoot = 0;
    bool PlayerOneOrTwo = false;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    // Requests the power; bigShot clears it, so one release gives one bullet.
    bool directionChosen = false;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    float speed = 0;  // recoil factor
    Handle<SpriteRenderer> gunsprite;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    int ShootNumber = 0;  // not used
    int ReloadTime = 0;   // not used
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> PowerAbilityBigShot;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, arrow, SuperBullet, BulletSpeed, Speed, SpeedUltime, CoolDownShoot, PlayerOneOrTwo,
              leftJoystick, rightJoystick, direction, Power, timeFirsAtt, PowerhitReady, directionChosen,
              Cooldown, rb, speed, gunsprite, maniment, DirPlayer, JoystickOnZero, ShootNumber, ReloadTime,
              source, PowerAbility, PowerAbilityBigShot, gManag, Manager, Camera)

    void awake() override;
    void start() override;
    void fixedUpdate() override;

  private:
    void bigShot();
    void shoot();
};

}  // namespace rc
