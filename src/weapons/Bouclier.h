#pragma once
// The shield: steered by its own body, two powers drawn in turn. The giant shield grows ×1.7, charges
// along the aim for 50 steps with the holder's arm and trunk held stiff, and shrinks back 80 steps
// after firing; the shock wave is a wave thrown from the shield's face.
#include <array>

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

class Bouclier : public Behaviour {
    RC_CLASS(Bouclier)
  public:
    static constexpr int kCooldown = 200;
    static constexpr int kChargeLock = 30;
    static constexpr int kChargeUntil = 151;  // the charge runs while Cooldown is at least this
    static constexpr int kShrinkAt = 120;
    static constexpr float kGrowth = 1.7f;
    static constexpr float kChargeDrag = 10000;
    static constexpr float kChargeSpeed = 40;
    static constexpr float kWaveImpulse = 60;

    Handle<GameManager> SkinChoose;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Handle<GameObject> Bras;
    Handle<GameObject> avantBras;
    Handle<GameObject> Corps;
    float speed = 0;  // not used
    Handle<Rigidbody2D> rb;
    Vec2 YoyoMoove;
    Vec2 YoyoPower;
    bool PlayerOneOrTwo = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int yoyoPower = 0;
    int Cooldown = 0;
    Handle<GameObject> YOYO;  // not used
    bool IsBlue = false;
    Handle<PlayerDirection> DirPlayer;
    float speedYoyoPower = 0;  // not used
    float distance = 0;
    Handle<SpriteRenderer> ImageIsReady;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> ShockWave;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float realVelocity = 0;     // not used
    int Power = 0;
    Handle<GameObject> Shockwave;
    float maniment = 0;
    RC_FIELDS(SkinChoose, leftJoystick, rightJoystick, Bras, avantBras, Corps, speed, rb, YoyoMoove,
              YoyoPower, PlayerOneOrTwo, timeFirsAtt, PowerhitReady, directionChosen, yoyoPower, Cooldown,
              YOYO, IsBlue, DirPlayer, speedYoyoPower, distance, ImageIsReady, JoystickOnZero, source,
              PowerAbility, ShockWave, gManag, Manager, Camera, realVelocity, Power, Shockwave, maniment)

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void fire();
    void giantShield();
    void shockWave();
    void chargePhases();
    void drawPower();
    void stiffen();
    void shrink();
    void release();

    // What the charge changed, put back once: the shield's size and drag, and each stiffened body's
    // constraints (left alone if someone else has set them meanwhile, e.g. the round-end freeze).
    bool grown_ = false;
    Vec3 ownScale_;
    float ownDrag_ = 0;
    struct Stiffened {
        Handle<Rigidbody2D> body;
        int before = 0;
    };
    std::array<Stiffened, 4> stiff_{};
    bool stiffened_ = false;
};

}  // namespace rc
