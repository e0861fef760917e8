#pragma once
// The bomb thrower: its power throws the first free bomb of its pool along the aim, spinning. Its
// readiness colours are the other way round: black while ready, white while cooling.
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

class bomb : public Behaviour {
    RC_CLASS(bomb)
  public:
    static constexpr int kThrowCooldown = 90;

    Handle<GameManager> SkinChoose;
    std::vector<Handle<GameObject>> SuperBullet;  // the bomb pool
    Vec2 BulletSpeed;
    float Speed = 0;        // throw impulse; the spin is twice this
    int CoolDownShoot = 0;  // counted, used for nothing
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
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, SuperBullet, BulletSpeed, Speed, CoolDownShoot, PlayerOneOrTwo, leftJoystick,
              rightJoystick, direction, Power, timeFirsAtt, PowerhitReady, directionChosen, Cooldown, rb,
              speed, gunsprite, maniment, DirPlayer, JoystickOnZero, ShootNumber, ReloadTime, source,
              PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void start() override;
    void fixedUpdate() override;

  private:
    void throwBomb();
};

}  // namespace rc
