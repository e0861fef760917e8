#pragma once
// The portal gun: steered by its own body, it shoots its two linked portals in turn, at least 20 steps
// apart. Its picture shows which portal comes next.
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

class PortalGun : public Behaviour {
    RC_CLASS(PortalGun)
  public:
    static constexpr int kShotGap = 20;
    static constexpr int kRecoilFrom = 221;
    static constexpr float kSteerReach = 5;  // the steering force pulls at this far along the aim

    Handle<GameManager> SkinChoose;
    Handle<GameObject> SuperBullet1;
    Handle<GameObject> SuperBullet2;
    Vec2 BulletSpeed;
    float Speed = 0;
    int CoolDownShoot = 0;  // counted, fires nothing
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
    float speed = 0;
    Handle<SpriteRenderer> gunsprite;
    std::vector<Asset<Sprite>> spGunSprite;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    int ShootNumber = 0;  // gates nothing
    int ReloadTime = 0;   // gates nothing
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility1;
    Asset<AudioClip> PowerAbility2;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    int TimePortal = 0;
    RC_FIELDS(SkinChoose, SuperBullet1, SuperBullet2, BulletSpeed, Speed, CoolDownShoot, PlayerOneOrTwo,
              leftJoystick, rightJoystick, direction, Power, timeFirsAtt, PowerhitReady, directionChosen,
              Cooldown, rb, speed, gunsprite, spGunSprite, maniment, DirPlayer, JoystickOnZero, ShootNumber,
              ReloadTime, source, PowerAbility1, PowerAbility2, gManag, Manager, Camera, TimePortal)

    void awake() override;
    void fixedUpdate() override;

  private:
    void shoot();
};

}  // namespace rc
