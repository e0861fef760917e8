#pragma once
// One boomerang of the pair a fighter holds: hung in the hand by a hinge, thrown along the aim on the
// stick's release, drawn back every step by a pull toward the hand, sent home by pulses once it has
// hit something, and caught again near the hand. It has no cooldown: being in the hand is its gate.
// Caught up to 5 m out, it flies the rest of the way in and the hinge closes once it is at the hand:
// closed across the whole gap at once, the hinge yanked the hand and tore the arm.
#include "combat/CollisionWeapon.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class Boomerang : public Behaviour {
    RC_CLASS(Boomerang)
  public:
    static constexpr float kThrowTorque = 5;
    static constexpr float kThrownKnock = 13, kThrownDamage = 0.15f;
    static constexpr float kHeldKnock = 11.5f, kHeldDamage = 0.145f;
    static constexpr int kRetakeAfter = 20;
    static constexpr float kCatchDistance = 5;
    static constexpr float kMaxSpeed = 50;
    static constexpr int kPassThroughLayer = 20;  // the ghost layer: through fighters
    static constexpr int kPassThroughSteps = 20;
    static constexpr int kRestoreBelow = 3;
    static constexpr int kPulseAfterFighter = 80, kPulseAfterWeapon = 40, kPulseEvery = 40;
    static constexpr int kPulseAt = 2;
    static constexpr float kPulse = 3, kWeaponRecoil = 7;
    static constexpr float kFlyInSpeed = 12.5f;  // m/s from the catch to the hand
    static constexpr float kGripReach = 0.05f;   // m: the hinge closes this near the hand

    Handle<GameManager> SkinChoose;
    Handle<GameObject> bras;
    float SecondAngle = 0;  // not used
    bool PlayerOneOrTwo = false;
    Vec2 direction;
    Vec2 power;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Handle<Rigidbody2D> rb;
    float speed = 0;
    float retrunspeed = 0;
    bool directionChosen = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    float Distance = 0;
    Handle<HingeJoint2D> BoomGrab;
    Handle<CollisionWeapon> BoomStat;
    int timeToRetakeBoomerang = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    float Veloce = 0;
    Handle<GameObject> AutreBoomerang;
    int TimeRepear = 0;
    int InitialLayer = 0;
    Handle<PointEffector2D> RepulseBoomerang;  // not used
    Handle<GameObject> explosion;
    int timeRecoverBoomerang = 0;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, bras, SecondAngle, PlayerOneOrTwo, direction, power, leftJoystick, rightJoystick,
              rb, speed, retrunspeed, directionChosen, timeFirsAtt, PowerhitReady, Distance, BoomGrab,
              BoomStat, timeToRetakeBoomerang, DirPlayer, JoystickOnZero, Veloce, AutreBoomerang, TimeRepear,
              InitialLayer, RepulseBoomerang, explosion, timeRecoverBoomerang, source, PowerAbility, gManag,
              Manager, Camera)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void onDisable() override;

    bool held() const { return BoomGrab && BoomGrab->enabled(); }
    bool flyingIn() const { return flyingIn_; }

  private:
    Vec2 toHand() const;
    void throwIt();
    void catchIt();
    void flyIn();
    void capSpeed();
    void restoreLayers();
    void returnPulse();
    void passThrough();
    void burstAt(Vec2 point);

    bool flyingIn_ = false;  // caught, on its way to the hand
};

}  // namespace rc
