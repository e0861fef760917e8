#pragma once
// The pickaxe: steered by its own body, three powers. It throws a fused stick of dynamite along the
// aim, raises a rock out of the ground beside it, or plants a piston that springs fighters away
// along the pickaxe. Unlike the other power weapons, the next power is drawn when the cooldown runs
// out, and its logo is shown from then until it fires.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class Pioche : public Behaviour {
    RC_CLASS(Pioche)
  public:
    static constexpr int kCooldown = 150;
    static constexpr float kThrow = 4;
    static constexpr float kBeside = 2;  // how far from the pickaxe the rock and the piston rise

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Tnt;
    Handle<GameObject> Rock;
    Handle<GameObject> Piston;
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
    bool JoystickOnZero = false;
    Handle<GameObject> fire;  // not used
    Handle<SpriteRenderer> symboleUlt;
    bool isBlue = false;
    int FireCooldown = 0;                      // not used
    Handle<PointEffector2D> KnockBack;         // not used
    Handle<CircleCollider2D> KnockBackTaille;  // not used
    Handle<GameObject> Logo;
    Handle<GameObject> PistonLogo;
    Handle<GameObject> RockLogo;
    Handle<GameObject> TntLogo;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, Tnt, Rock, Piston, StatePower, leftJoystick, rightJoystick, speed, direction, Power,
              timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, DirPlayer,
              JoystickOnZero, fire, symboleUlt, isBlue, FireCooldown, KnockBack, KnockBackTaille, Logo,
              PistonLogo, RockLogo, TntLogo, source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;

  private:
    GameObject* stateLogo() const;
    void drawNextPower();
    void strike();
    void throwDynamite();
    void raise(GameObject& object, float angle);
};

}  // namespace rc
