#pragma once
// The boots, one on each foot, each with this behaviour. No steering of their own: the legs kick
// harder while they are worn. The power kicks the boot upward, and the next thing it strikes before
// the cooldown ends blows up. The trail shows the side colour while ready and white while cooling.
#include "fighters/Jambe.h"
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
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Boot : public Behaviour {
    RC_CLASS(Boot)
  public:
    static constexpr int kCooldown = 200;
    static constexpr float kKick = 75;
    static constexpr float kLegKick = 2000;  // the legs' revSpeed while boots are worn
    static constexpr float kBlastForce = 1045;
    static constexpr float kBlastRadius = 1.61f;

    Handle<GameManager> SkinChoose;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;  // not used
    Handle<Rigidbody2D> rb;
    Vec2 YoyoMoove;
    Vec2 YoyoPower;  // written, never read
    bool PlayerOneOrTwo = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    Handle<Jambe> vite;
    Handle<Jambe> vite2;
    int yoyoPower = 0;  // never read
    int Cooldown = 0;
    Handle<GameObject> YOYO;
    Handle<ParticleSystem> TrailYOYO;
    Handle<GameObject> ExplosionYoyo;
    bool IsBlue = false;
    bool GoOn = false;
    Handle<PlayerDirection> DirPlayer;
    Handle<SpriteRenderer> ImageIsReady;  // not used
    bool JoystickOnZero = false;
    Handle<PointEffector2D> KnockBack;
    Handle<CircleCollider2D> KnockBackTaille;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> PowerAbilityExplosion;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, leftJoystick, rightJoystick, speed, rb, YoyoMoove, YoyoPower, PlayerOneOrTwo,
              timeFirsAtt, PowerhitReady, directionChosen, vite, vite2, yoyoPower, Cooldown, YOYO, TrailYOYO,
              ExplosionYoyo, IsBlue, GoOn, DirPlayer, ImageIsReady, JoystickOnZero, KnockBack,
              KnockBackTaille, source, PowerAbility, PowerAbilityExplosion, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void kick();
    void paintTrail(Color c);
};

}  // namespace rc
