#pragma once
// The hit resolver on every collider that can hurt: damage to the opponent's health bar by the part
// struck, knock-back scaled by the weapon's speed, clashes that stun the other holder's arm, sparks
// and hit sounds. Two re-arm timers limit how often it deals damage and knock-back.
#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "match/barre.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class CollisionWeapon : public Behaviour {
    RC_CLASS(CollisionWeapon)
  public:
    bool AttackOnlyEnnemy = false;
    bool BlueObject = false;
    bool RedObject = false;
    Handle<GameObject> collision;  // the hit spark
    Handle<Rigidbody2D> rbAutreCollider;
    Handle<Rigidbody2D> Membre;
    float chocpowerWeapon = 0;
    float chocpowerTete = 0;
    float chocpowerMember = 0;
    float chocpowerSmallMember = 0;
    float TimeReCollision = 30;
    Handle<PlayerDirection> DirPlayer;  // not used
    Handle<GameObject> PlayerBout;
    Handle<Rigidbody2D> CorpsDeAutreStick;
    float attenuation = 0;  // not used
    Handle<barre> AutreJoueur;
    float DAMAGE = 0;
    int TimeCollision = 0;
    Handle<AudioSource> source;
    Asset<AudioClip> CoupArme, CoupArme2, CoupArme3;
    Asset<AudioClip> CoupStickman1, CoupStickman2, CoupStickman3;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(AttackOnlyEnnemy, BlueObject, RedObject, collision, rbAutreCollider, Membre, chocpowerWeapon,
              chocpowerTete, chocpowerMember, chocpowerSmallMember, TimeReCollision, DirPlayer, PlayerBout,
              CorpsDeAutreStick, attenuation, AutreJoueur, DAMAGE, TimeCollision, source, CoupArme, CoupArme2,
              CoupArme3, CoupStickman1, CoupStickman2, CoupStickman3, gManag, Manager, Camera)

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void findRefs();
    bool passesSideFilter(const GameObject& o) const;
    void dealDamage(const GameObject& o);
    void knockBack(const Collision2D& c, float s);
    void push(Rigidbody2D* body, Vec2 force);
    void playBodyHit();
};

}  // namespace rc
