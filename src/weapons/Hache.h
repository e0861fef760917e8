#pragma once
// The axe: steered through the arm. Its power makes the holder leap for 20 steps and slam down for
// 39, steered sideways by the live aim; the first touch of the ground after the leap raises a rock.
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

class Hache : public Behaviour {
    RC_CLASS(Hache)
  public:
    static constexpr int kCooldown = 270;
    static constexpr int kLeapFrom = 251;                    // the firing step and the 19 after it
    static constexpr int kSlamFrom = 211, kSlamUntil = 249;  // 39 steps; nothing at 250
    static constexpr int kLandedAt = 150;                    // layer back, trunk free to turn
    static constexpr int kRockFrom = 1, kRockUntil = 244;
    static constexpr Vec2 kLeap{150, 1000};  // x is scaled by the aim
    static constexpr Vec2 kSlam{150, -300};
    static constexpr Vec2 kAxeSlam{0, -500};

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    bool PlayerOneOrTwo = false;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float maniment = 0;
    Handle<Rigidbody2D> Bras;
    Handle<Rigidbody2D> AutreBras;  // not used
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<SpriteRenderer> symboleUlt;
    Handle<SpriteRenderer> symboleUlt1;
    Handle<SpriteRenderer> symboleUlt2;
    bool isBlue = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float ReculLance = 0;       // not used
    bool StopContinue = false;  // not used
    Handle<Rigidbody2D> Corps;
    bool Impact = false;
    RC_FIELDS(SkinChoose, Montagne, leftJoystick, rightJoystick, direction, Power, timeFirsAtt, Cooldown, rb,
              PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, Bras, AutreBras, DirPlayer,
              JoystickOnZero, symboleUlt, symboleUlt1, symboleUlt2, isBlue, source, PowerAbility, gManag,
              Manager, Camera, ReculLance, StopContinue, Corps, Impact)

    void awake() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    // Put away mid-power (or the round reloads): the trunk turns again and the axe is back on its layer.
    void onDisable() override { land(); }
    void onDestroy() override { land(); }

  private:
    void leap();
    void land();
    void paintSymbols(Color c);

    bool airborne_ = false;       // the power layer is ours to undo
    bool frozeTheTrunk_ = false;  // a trunk frozen by someone else stays frozen
};

}  // namespace rc
