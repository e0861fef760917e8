#pragma once
// One of a portal gun's two linked portals: a trigger that carries what enters it out at the paired
// portal. A fighter is made intangible to fighters (it keeps to the ground), carried whole (its pose
// kept) and made solid again 9 steps later; a loose object marked teleportable is carried at once.
// After a pass the portals refuse entries for a while, so nothing is sent straight back. A portal
// closes when its time is up.
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/collider2d.h"
#include "weapons/intangible_holder.h"
#include "weapons/weapon_pose.h"

namespace rc {

class Rigidbody2D;

class Portal : public Behaviour {
    RC_CLASS(Portal)
  public:
    static constexpr int kFighterLock = 50;
    static constexpr int kObjectLock = 15;
    static constexpr int kCarrySteps = 10;
    static constexpr int kSolidAt = 1;
    static constexpr float kExitLift = 1;  // m: the most a fighter comes out above the exit

    Handle<GameObject> AutrePortal;
    Handle<GameObject> ParentStick;
    Vec3 DistanceToTeleport;
    int TimeRecup = 0;
    int time = 0;
    int timeToDesactive = 0;
    int TimeUndoRotation = 0;
    int ContraitePortail = 0;
    Handle<GameObject> PortalFermer;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility1;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(AutrePortal, ParentStick, DistanceToTeleport, TimeRecup, time, timeToDesactive,
              TimeUndoRotation, ContraitePortail, PortalFermer, source, PowerAbility1, gManag, Manager,
              Camera)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;

    // Where a carried body comes out: at the paired portal, shifted by that portal's exit offset.
    Vec2 exitPoint() const;

  private:
    Portal* pair() const;
    bool pairOpen() const;
    void carryObject(Rigidbody2D& body);
    void carryFighter(GameObject& fighter, const Rigidbody2D& entering);
    bool roomFor(weapon_pose::PartsInGround& inGround, const std::vector<Rigidbody2D*>& bodies, Vec2 offset);
    void release();

    IntangibleHolder intangible_;
};

}  // namespace rc
