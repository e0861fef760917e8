#pragma once
// The rocket launcher: a rocket every 60 steps along its negative y axis, each 1.3 times the
// template's size and dealing 0.15; its power is one big rocket and a recoil that lifts the fighter
// when aimed steeply down.
#include <vector>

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

class Bazouka : public Behaviour {
    RC_CLASS(Bazouka)
  public:
    static constexpr int kShotEvery = 60;
    static constexpr int kPowerCooldown = 220;
    static constexpr float kShotDamage = 0.15f;
    static constexpr float kRocketScale = 1.3f;

    Handle<GameManager> SkinChoose;
    std::vector<Handle<GameObject>> arrow;  // the rocket pool
    Handle<GameObject> SuperBullet;
    Vec2 BulletSpeed;
    float SpeedBull = 0;
    float SpeedUltime = 0;  // not used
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
    int ShootNumber = 0;  // not used
    int ReloadTime = 0;   // not used
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> PowerAbilityBigShot;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    Handle<HingeJoint2D> mainHing;
    float limitBras = 0;  // not used
    Handle<GameObject> SuperShootParticle;
    int PowerRecul = 0;
    RC_FIELDS(SkinChoose, arrow, SuperBullet, BulletSpeed, SpeedBull, SpeedUltime, CoolDownShoot,
              PlayerOneOrTwo, leftJoystick, rightJoystick, direction, Power, timeFirsAtt, PowerhitReady,
              directionChosen, Cooldown, rb, speed, gunsprite, maniment, DirPlayer, JoystickOnZero,
              ShootNumber, ReloadTime, source, PowerAbility, PowerAbilityBigShot, gManag, Manager, Camera,
              mainHing, limitBras, SuperShootParticle, PowerRecul)

    void awake() override;
    void start() override;
    void fixedUpdate() override;

  private:
    void bigShot();
    void recoil();
    void shoot();
};

}  // namespace rc
