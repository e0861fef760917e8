#pragma once
// The bow: looses an arrow every 50 steps while the stick is pushed (the draw sound 15 steps
// before), pulling the free arm into the drawing pose between arrows. Its power is a dash of the
// fighter's body, during which the fighter is half-transparent and intangible for 60 steps.
#include <vector>

#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/ghost_holder.h"

namespace rc {

class Arc : public Behaviour {
    RC_CLASS(Arc)
  public:
    static constexpr int kShotEvery = 50;
    static constexpr int kDrawSoundAt = 35;
    static constexpr int kDrawLock = 30;
    static constexpr int kPowerCooldown = 200;
    static constexpr int kDashEndsAt = 140;
    static constexpr float kGhostAlpha = 0.35f;
    static constexpr float kArrowImpulse = 1.23f;
    static constexpr float kArrowAhead = 0.5f;

    Handle<GameManager> SkinChoose;
    std::vector<Handle<GameObject>> arrow;        // not used
    std::vector<Handle<GameObject>> SuperBullet;  // the arrow pool
    Vec2 BulletSpeed;
    float Speed = 0;
    int CoolDownShoot = 0;
    bool PlayerOneOrTwo = false;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Vec2 direction;
    Vec2 SecondBrasDirection;  // written while drawing, not read
    Vec2 Power;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int Cooldown = 0;     // the draw lock after each arrow
    int CooldownUlt = 0;  // the power's cooldown
    Handle<Rigidbody2D> rb;
    float speedDep = 0;  // not used
    Handle<SpriteRenderer> gunsprite;
    float maniment = 0;
    // The drawing forearm and hand, and the other forearm: set per side in the template.
    Handle<GameObject> AvantBras;
    Handle<GameObject> AvantBras2;
    Handle<GameObject> Bras;
    Handle<GameObject> BrasCorrection;
    Handle<GameObject> AttachFil1, AttachFil2;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<LineRenderer> ArcFil;
    Handle<GameObject> PlayerParent;
    Handle<GameObject> Corps;
    float dash = 0;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;  // the draw sound
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, arrow, SuperBullet, BulletSpeed, Speed, CoolDownShoot, PlayerOneOrTwo, leftJoystick,
              rightJoystick, direction, SecondBrasDirection, Power, timeFirsAtt, PowerhitReady,
              directionChosen, Cooldown, CooldownUlt, rb, speedDep, gunsprite, maniment, AvantBras,
              AvantBras2, Bras, BrasCorrection, AttachFil1, AttachFil2, DirPlayer, JoystickOnZero, ArcFil,
              PlayerParent, Corps, dash, source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    const char* missingArm() const;  // the first arm field that names no body, or null
    void drawBow();
    void startDash();
    void loose();

    GhostHolder ghost_;  // the fighter's own layers and alphas while it dashes
};

}  // namespace rc
