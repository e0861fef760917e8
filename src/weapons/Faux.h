#pragma once
// The sickle: steered by its own body. Its power sends a wide area that shrinks while it follows the
// sickle for 100 steps, and turns the holder ghostly for the first 50.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/ghost_holder.h"

namespace rc {

class Faux : public Behaviour {
    RC_CLASS(Faux)
  public:
    static constexpr int kCooldown = 370;
    static constexpr int kShrinkWhileAbove = 270;  // the firing step and the 99 after it
    static constexpr int kGhostEndsAt = 320;       // 50 steps after firing
    static constexpr float kAreaRadius = 15;
    static constexpr float kShrinkPerStep = 0.16f;
    static constexpr float kGhostAlpha = 0.35f;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> ObjectEnvoi;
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
    Handle<Rigidbody2D> Bras;  // not used
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<SpriteRenderer> symboleUlt;
    bool isBlue = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float masseCopy = 0;        // not used
    bool StopContinue = false;  // not used
    Handle<GameObject> PlayerParent;
    RC_FIELDS(SkinChoose, ObjectEnvoi, leftJoystick, rightJoystick, direction, Power, timeFirsAtt, Cooldown,
              rb, PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, Bras, DirPlayer, JoystickOnZero,
              symboleUlt, isBlue, source, PowerAbility, gManag, Manager, Camera, masseCopy, StopContinue,
              PlayerParent)

    void awake() override;
    void fixedUpdate() override;
    // Put away mid-power (or the round reloads): the holder is never left ghostly.
    void onDisable() override { ghost_.restore(); }
    void onDestroy() override { ghost_.restore(); }

  private:
    void reap();
    void shrinkArea();

    GhostHolder ghost_;
};

}  // namespace rc
