#pragma once
// The paintbrush: steered by its own body, aimed with the tether-style fields. Its power shoots an
// ink blob from the brush that sets, by what it meets, into a rope, a bar or a crate; the cooldown
// runs 225.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Pinceau : public Behaviour {
    RC_CLASS(Pinceau)
  public:
    static constexpr int kCooldown = 225;
    static constexpr int kYoyoPowerSteps = 30;
    static constexpr float kShot = 140;
    static constexpr float kShotVolume = 0.5f;

    Handle<GameManager> SkinChoose;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;
    Handle<Rigidbody2D> rb;
    Vec2 YoyoMoove;
    Vec2 YoyoPower;
    bool PlayerOneOrTwo = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    int yoyoPower = 0;  // nothing reads it
    int Cooldown = 0;
    Handle<GameObject> PinceauObj;  // not used
    bool IsBlue = false;
    Handle<PlayerDirection> DirPlayer;
    float speedYoyoPower = 0;   // not used
    float NewAnchorSpeed = 0;   // not used
    bool AvantArriere = false;  // not used
    Handle<SpriteRenderer> ImageIsReady;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;             // not used
    Handle<ParticleSystem> TrailBaguette;  // not used
    Handle<GameObject> Encre;
    RC_FIELDS(SkinChoose, leftJoystick, rightJoystick, speed, rb, YoyoMoove, YoyoPower, PlayerOneOrTwo,
              timeFirsAtt, PowerhitReady, directionChosen, yoyoPower, Cooldown, PinceauObj, IsBlue, DirPlayer,
              speedYoyoPower, NewAnchorSpeed, AvantArriere, ImageIsReady, JoystickOnZero, source,
              PowerAbility, gManag, Manager, Camera, TrailBaguette, Encre)

    void awake() override;
    void fixedUpdate() override;

  private:
    void fire();
};

}  // namespace rc
