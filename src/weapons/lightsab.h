#pragma once
// The lightsaber: a saber in the hand and a second one beside it. Every release of the hand's saber
// toggles one double-bladed saber (longer collider, more damage, a full turn on the hinge); now and
// then a lightning bolt or a force push is charged at random and goes off with the next release.
#include "combat/CollisionWeapon.h"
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

class lightsab : public Behaviour {
    RC_CLASS(lightsab)
  public:
    static constexpr int kCooldown = 10;
    static constexpr int kLightningOffAt = 1;  // the bolt stops striking nine steps after it was shown
    static constexpr int kLotterySize = 15;
    static constexpr int kLightning = 3;
    static constexpr int kPush = 5;
    static constexpr float kDoubleImpulse = 15;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;  // not used
    int StatePower = 0;           // not used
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
    bool JoystickOnZero = false;
    Handle<GameObject> fire;  // not used
    Handle<SpriteRenderer> symboleUlt;
    bool isBlue = false;                       // not painted by this weapon
    int FireCooldown = 0;                      // not used
    Handle<PointEffector2D> KnockBack;         // not used
    Handle<CircleCollider2D> KnockBackTaille;  // not used
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Asset<AudioClip> PowerAbilityElectric;
    Asset<AudioClip> PowerAbilityForcePunch;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;       // not used
    Handle<GameObject> doubleSabre;  // not used
    bool MainSabre = false;
    bool DoubleActive = false;
    Handle<GameObject> AutreSabre;
    Handle<GameObject> doubleSabreApp;
    Handle<CollisionWeapon> saberStat;
    Handle<HingeJoint2D> mainHing;
    Handle<GameObject> forceEclair;
    Handle<GameObject> forceEclairPower;
    Handle<GameObject> forcePunch;
    Handle<GameObject> forcePunchPower;
    int power = 0;
    bool powerAcitavtion = false;
    RC_FIELDS(SkinChoose, Montagne, StatePower, leftJoystick, rightJoystick, speed, direction, Power,
              timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, DirPlayer,
              JoystickOnZero, fire, symboleUlt, isBlue, FireCooldown, KnockBack, KnockBackTaille, source,
              PowerAbility, PowerAbilityElectric, PowerAbilityForcePunch, gManag, Manager, Camera,
              doubleSabre, MainSabre, DoubleActive, AutreSabre, doubleSabreApp, saberStat, mainHing,
              forceEclair, forceEclairPower, forcePunch, forcePunchPower, power, powerAcitavtion)
    RC_METHODS(&lightsab::PowerRandom)

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    // Once a second: a 1 in 15 chance each of charging the lightning or the push.
    void PowerRandom();

  private:
    void fireSaber();
    void toggleDouble();
    void discharge();
    void strike(GameObject* marker, GameObject* effect, const Asset<AudioClip>& clip, float volume);
};

}  // namespace rc
