#pragma once
// The infinity gauntlet: six powers drawn in turn, shown by the crystal's colour. Protection, a black
// hole, a meteor shower, a time-stop area, the others' aim thrown off for 100 steps, and a beam.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "survival/MeteoreApparition.h"

namespace rc {

class InfinityGauntlet : public Behaviour {
    RC_CLASS(InfinityGauntlet)
  public:
    static constexpr int kCooldown = 200;
    static constexpr int kPowers = 6;
    static constexpr int kMeteorsUntil = 30;
    static constexpr int kConfusionUntil = 100;
    static constexpr float kDrift = 5;
    static constexpr float kBlackHoleImpulse = 10;
    static constexpr float kBeamImpulse = 300;
    enum Powers { kProtection, kBlackHole, kMeteors, kTimeStop, kConfusion, kBeam };

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Ralentissement;
    Handle<GameObject> TrouNoir;
    Handle<GameObject> Protection;
    Handle<GameObject> Rayon;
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
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    Handle<MeteoreApparition> MeteorLOL;
    Handle<SpriteRenderer> ImageCrystale;
    Handle<SpriteRenderer> ImageReflet;
    Handle<GameObject> ParentStick;  // not used
    Vec3 PositionPlayyer;            // not used
    Vec3 DistanceToTeleport;         // not used
    Handle<GameObject> pied;         // not used
    bool Bigger = false;             // cleared on creation, never read
    bool ChangePlayer = false;
    Handle<PlayerDirection> DirCode;
    float DirxLol = 0;
    float DiryLol = 0;
    RC_FIELDS(SkinChoose, Ralentissement, TrouNoir, Protection, Rayon, StatePower, leftJoystick,
              rightJoystick, speed, Baguet, direction, Power, timeFirsAtt, Cooldown, rb, PlayerOneOrTwo,
              PowerhitReady, directionChosen, maniment, DirPlayer, JoystickOnZero, source, PowerAbility,
              gManag, Manager, Camera, MeteorLOL, ImageCrystale, ImageReflet, ParentStick, PositionPlayyer,
              DistanceToTeleport, pied, Bigger, ChangePlayer, DirCode, DirxLol, DiryLol)

    // The crystal's colour of a power: as drawn, and while ready (power 1 shows cyan once ready).
    static Color drawnColor(int state);
    static Color readyColor(int state);

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void fire();
    void place(GameObject* effect);
    void timedPhases();
    void confuseOthers(float dx, float dy);
    void drawState();
};

}  // namespace rc
