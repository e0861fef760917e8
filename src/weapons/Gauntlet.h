#pragma once
// The boxing gloves: this glove on the weapon hand, `AutreGloves` on the other one, which the aim
// steers while the holder is near the ground. The rocket punch flies both gloves along the aim for
// 29 steps on jet flames, then hides them and fires two punch jets from where they are; the gloves
// come back 39 steps later. It keeps its own cooldown: armed at 1 or 0, counted down only while no
// release is pending.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Gauntlet : public Behaviour {
    RC_CLASS(Gauntlet)
  public:
    static constexpr int kCooldown = 239;
    static constexpr int kArmBelow = 2;  // armed while the cooldown reads 1 or 0
    static constexpr int kUltTime = 150;
    static constexpr int kFlightAbove = 120;  // the gloves fly while UltTime is above this
    static constexpr int kPunchAt = 119;      // gloves hidden, punch jets out
    static constexpr int kBackAt = 80;        // gloves shown again
    static constexpr float kOtherHandDivisor = 1.7f;
    static constexpr float kOtherGloveShare = 1.2f;  // this glove flies 1/1.2 as fast as the other
    static constexpr float kPunchImpulse = 25;
    static constexpr float kKnockForce = 1060, kKnockRadius = 1.1f;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> bras;  // not used
    float SecondAngle = 0;    // not used
    bool PlayerOneOrTwo = false;
    Vec2 direction;
    Vec2 power;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    Handle<Rigidbody2D> rb;
    float speed = 0;
    float speedMain = 0;
    bool directionChosen = false;
    int timeFirsAtt = 0;
    bool PowerhitReady = false;
    float Distance = 0;  // not used
    Handle<HingeJoint2D> BoomGrab;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    float Veloce = 0;  // not used
    Handle<GameObject> AutreMain;
    Handle<GameObject> AutreGloves;
    int UltTime = 0;
    Handle<SpriteRenderer> imageGant;
    Handle<SpriteRenderer> autreImageGant;
    int Cooldown = 0;
    Handle<PlayerDirection> Directionplayer;
    Handle<GameObject> Propulse1;
    Handle<GameObject> Propulse2;
    Handle<GameObject> PunchJet1;
    Handle<GameObject> PunchJet2;
    Handle<PointEffector2D> KnockBack;
    Handle<CircleCollider2D> KnockBackTaille;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, bras, SecondAngle, PlayerOneOrTwo, direction, power, leftJoystick, rightJoystick,
              rb, speed, speedMain, directionChosen, timeFirsAtt, PowerhitReady, Distance, BoomGrab,
              DirPlayer, JoystickOnZero, Veloce, AutreMain, AutreGloves, UltTime, imageGant, autreImageGant,
              Cooldown, Directionplayer, Propulse1, Propulse2, PunchJet1, PunchJet2, KnockBack,
              KnockBackTaille, source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

    // Both gloves drawn and able to hit (false from UltTime 119 to 80).
    bool glovesShown() const { return glovesShown_; }

  private:
    void steerOtherHand();
    void armAndRelease();
    void countDown();
    void fire();
    void powerPhases();
    void fly();
    void punch();
    void showGloves(bool on);
    void showFlames(bool on);
    void paintGloves(Color c);
    Rigidbody2D* otherGloveBody() const;

    bool glovesShown_ = true;
};

}  // namespace rc
