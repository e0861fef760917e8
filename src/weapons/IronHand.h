#pragma once
// The iron hand: steered by its own body, three powers in turn, the next one shown by `Indic`.
// 0 a flame-thrower that spits a puff every 15 steps of the cooldown, with the hand's rotation
// locked for its first 15 steps; 1 a jet that carries the holder for 80 steps (aiming down lifts,
// aiming up presses down), on a shorter cooldown; 2 the bouncing laser, shot along the aim.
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

class IronHand : public Behaviour {
    RC_CLASS(IronHand)
  public:
    static constexpr int kCooldown = 140;
    static constexpr int kFlightCooldown = 100;
    static constexpr int kPuffEvery = 15;
    static constexpr int kLastPuffAt = 30;       // hidden at once: the flame-thrower stops here
    static constexpr int kRotationFreeAt = 125;  // the flame-thrower's lock ends
    static constexpr int kFlightEndsAt = 20;
    static constexpr float kFlightForce = 405;
    static constexpr float kLaserImpulse = 140;
    static constexpr float kPuffImpulse = 40;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Laser;
    Handle<GameObject> Flamme;
    Handle<GameObject> FlammeEffect;
    Handle<GameObject> Propulsion;
    int StatePower = 0;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;  // not used
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    bool PlayerOneOrTwo = false;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    Handle<PlayerDirection> DirIronHand;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbilityFly;
    Asset<AudioClip> PowerAbilityFire;
    Asset<AudioClip> PowerAbilityLaser;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    Handle<SpriteRenderer> Indic;
    bool flametrow = false;
    bool Flight = false;
    Handle<Rigidbody2D> Corps;
    Vec2 FlightDir;  // not read
    RC_FIELDS(SkinChoose, Laser, Flamme, FlammeEffect, Propulsion, StatePower, leftJoystick, rightJoystick,
              speed, direction, Power, timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady,
              directionChosen, maniment, DirPlayer, DirIronHand, JoystickOnZero, source, PowerAbilityFly,
              PowerAbilityFire, PowerAbilityLaser, gManag, Manager, Camera, Indic, flametrow, Flight, Corps,
              FlightDir)

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void fire();
    void startFlameThrower();
    void startFlight();
    void shootLaser();
    void flamePuffs();
    void flight();
    void freeRotation();
};

}  // namespace rc
