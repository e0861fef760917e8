#pragma once
// The scepter: steered by its own body, three powers cast from pools of objects waiting under it.
// 0 a magic bolt that flies along the scepter and strikes the other fighter; 1 a crate that falls
// where the scepter points and stands there a while as cover; 2 a portal that is tossed ahead and
// carries the holder to wherever it has got to 34 steps later, the holder's pose kept. The start
// colour of the gem's trail shows the power that comes next. A cast takes the first free object of
// its pool; with every one still out, nothing is cast and nothing is heard, and the cooldown runs
// all the same.
#include <vector>

#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"

namespace rc {

class Baguette : public Behaviour {
    RC_CLASS(Baguette)
  public:
    static constexpr int kCooldown = 100;
    static constexpr float kCrateTurn = 45;
    static constexpr float kCrateAhead = 1;
    static constexpr float kCrateImpulse = 2;      // times `speed`
    static constexpr float kPortalImpulse = 1.5f;  // `speed` divided by this

    Handle<GameManager> SkinChoose;
    std::vector<Handle<GameObject>> arrow;
    std::vector<Handle<GameObject>> caisse;
    std::vector<Handle<GameObject>> Teleportation;
    int StatePower = 0;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;
    Handle<GameObject> Baguet;
    Handle<ParticleSystem> TrailBaguette;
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
    Asset<AudioClip> PowerAbilityTeleport;
    Asset<AudioClip> PowerAbilityAttack;
    Asset<AudioClip> PowerAbilityShield;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, arrow, caisse, Teleportation, StatePower, leftJoystick, rightJoystick, speed,
              Baguet, TrailBaguette, direction, Power, timeFirsAtt, Cooldown, rb, PlayerOneOrTwo,
              PowerhitReady, directionChosen, maniment, DirPlayer, JoystickOnZero, source,
              PowerAbilityTeleport, PowerAbilityAttack, PowerAbilityShield, gManag, Manager, Camera)

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void fetchTrail();
    void paintTrail();
    void cast();
    GameObject* castFrom(const std::vector<Handle<GameObject>>& pool, float impulse,
                         const Asset<AudioClip>& clip);
    void recallPortals();
};

}  // namespace rc
