#pragma once
// The guitar: steered by its own body, three powers in turn, the next one shown by the indicator's
// colour. 0 fires the bouncing laser straight off the neck and locks the guitar's rotation for 79
// steps so the beam holds its line; 1 an upward blast; 2 a burst of notes. The laser and the blast
// follow the guitar for the first 90 steps of the 150-step cooldown.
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

class Guitarre : public Behaviour {
    RC_CLASS(Guitarre)
  public:
    static constexpr int kCooldown = 150;
    static constexpr int kFollowWhileAbove = 60;  // effects follow while Cooldown > 60
    static constexpr int kLaserLock = 80;         // counted down; the lock lifts on reaching 1
    static constexpr float kLaserTurn = -90;

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Laser;
    Handle<GameObject> UpSouffle;
    Handle<GameObject> RandomAttackNote;
    int StatePower = 0;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;            // not used
    Handle<GameObject> Baguet;  // not used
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
    Handle<SpriteRenderer> symboleUlt;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbilityMONTE;
    Asset<AudioClip> PowerAbilitySTAGNE;
    Asset<AudioClip> PowerAbilityATTACK;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    int CountLaserBlock = 0;
    RC_FIELDS(SkinChoose, Laser, UpSouffle, RandomAttackNote, StatePower, leftJoystick, rightJoystick, speed,
              Baguet, direction, Power, timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady,
              directionChosen, maniment, DirPlayer, JoystickOnZero, symboleUlt, source, PowerAbilityMONTE,
              PowerAbilitySTAGNE, PowerAbilityATTACK, gManag, Manager, Camera, CountLaserBlock)

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void followGuitar();
    void fire();
    void countLaserLock();
    void unlockRotation();
};

}  // namespace rc
