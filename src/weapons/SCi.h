#pragma once
// The circular saw: steered through the arm. Its power stretches every part under the saw to five
// times its height, growing over its first steps, for 85 steps.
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

class SCi : public Behaviour {
    RC_CLASS(SCi)
  public:
    static constexpr int kCooldown = 220;
    static constexpr int kShrinksAt = 135;  // 85 steps after firing
    static constexpr float kStretch = 5;
    // The stretch grows over this many steps: all at once, the long blade would open deep inside the
    // floor or the other saw, and the push out of it dragged the whole fighter into the ground.
    static constexpr int kGrowSteps = 10;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;  // not used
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
    bool isBlue = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float ReculLance = 0;       // not used
    bool StopContinue = false;  // not used
    Handle<Rigidbody2D> Corps;  // not used
    RC_FIELDS(SkinChoose, Montagne, leftJoystick, rightJoystick, direction, Power, timeFirsAtt, Cooldown, rb,
              PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, Bras, AutreBras, DirPlayer,
              JoystickOnZero, symboleUlt, isBlue, source, PowerAbility, gManag, Manager, Camera, ReculLance,
              StopContinue, Corps)

    void awake() override;
    void fixedUpdate() override;
    // Put away mid-power: the blade does not stay stretched.
    void onDisable() override {
        if (applied_ != 1) unstretch();
    }

  private:
    void stretch(float factor);
    void unstretch();

    float applied_ = 1;  // the stretch the parts carry now
    int growLeft_ = 0;
};

}  // namespace rc
