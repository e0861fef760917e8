#pragma once
// The lightning bolt's trigger: the other side's fighter it strikes turns intangible and stiff. It
// passes through fighters and weapons on the intangible layer but keeps to the ground; with its
// colliders off it dropped into the floor while the bolt lasted. Every layer and constraint it changed
// is given back when the bolt goes out (its object switched off or destroyed).
#include <vector>

#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/intangible_holder.h"

namespace rc {

class electricity : public Behaviour {
    RC_CLASS(electricity)
  public:
    Handle<GameObject> PortalFermer;  // not used
    Handle<GameObject> ParentStick;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility1;
    Handle<GameManager> gManag;  // not used
    Handle<GameObject> Manager;  // not used
    Handle<GameObject> Camera;   // not used
    RC_FIELDS(PortalFermer, ParentStick, source, PowerAbility1, gManag, Manager, Camera)

    void awake() override;
    void onTriggerEnter(Collider2D& other) override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void strike(GameObject& fighter, bool intangible);
    void giveBack();

    std::vector<Handle<GameObject>> struck_;
    std::vector<IntangibleHolder> holders_;  // one per fighter struck
    std::vector<std::pair<Handle<Rigidbody2D>, int>> constraints_;
};

}  // namespace rc
