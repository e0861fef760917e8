#pragma once
// The grapnel: a hook carried in the hand and thrown along the aim on the stick's release, trailing a
// rope. Where it bites (walls, ground, bouncy surfaces, weapons, fighters, anchor surfaces) it holds,
// and the hand is reeled in toward it until the rope is short; any other contact, or the flight and
// hold timers running out, brings it back to the hand. It has no cooldown: a loaded hook is its gate.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"

namespace rc {

class grappin : public Behaviour {
    RC_CLASS(grappin)
  public:
    static constexpr int kFlightSteps = 60;
    static constexpr int kHoldSteps = 200;
    static constexpr int kTimerEndsAt = 2;
    static constexpr float kShootFactor = 1.2f;
    static constexpr float kHookPull = 0.25f;  // of `speed`: the hook's own pull toward the hand
    static constexpr float kPullHookFrom = 5;
    static constexpr float kReeledIn = 2;
    static constexpr int kReelPerMetre = 100;
    static constexpr float kStuckDrag = 100, kStuckAngularDrag = 50;
    static constexpr float kFlightDrag = 0, kFlightAngularDrag = 1;
    static constexpr float kRopeDepth = -2;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> bras;
    float SecondAngle = 0;  // not used
    bool PlayerOneOrTwo = false;
    Vec2 direction;
    Vec2 power;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Handle<LineRenderer> filDuGrappin;
    Handle<Rigidbody2D> rb;
    float speed = 0;
    float shoot = 0;
    bool directionChosen = false;
    int Cooldown = 0;  // only counts down
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    float Distance = 0;
    Handle<GameObject> GrabStatic;
    Handle<GameObject> GrabShoot;
    int GrabCount = 0;
    bool isGrab = false;
    bool Eloi = false;  // not used
    int timeGrab = 0;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, bras, SecondAngle, PlayerOneOrTwo, direction, power, leftJoystick, rightJoystick,
              filDuGrappin, rb, speed, shoot, directionChosen, Cooldown, timeFirsAtt, PowerhitReady, Distance,
              GrabStatic, GrabShoot, GrabCount, isGrab, Eloi, timeGrab, maniment, DirPlayer, JoystickOnZero,
              source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onDisable() override;

    // Where the reel puts the hand this step: toward the hook, by `speed` × ln(rope) × `dt`. A rope of
    // a metre or less moves nothing, so the value is always finite and never pushes the hand away.
    static Vec2 reelHand(Vec2 hand, Vec2 hook, float speed, float dt);

  private:
    Vec2 hookHead() const;
    Vec2 hand() const;
    void carry();
    void drawRope();
    void launch();
    void reel();
    void countDown();
    void stopAndReset();
    void reset();
    void showCarried(bool on);
    void showFlying(bool on);
    void spanRope(Vec2 a, Vec2 b);
};

}  // namespace rc
