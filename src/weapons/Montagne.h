#pragma once
// A mound that grows from nothing each time it is switched on: fast at first, settling at
// Maxtaille × rationGrossi. Its width is its height divided by rationTaille. The ice cream raises one
// where its scoop lands; any rock that should swell out of the ground can carry one too.
#include <optional>

#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class Montagne : public Behaviour {
    RC_CLASS(Montagne)
  public:
    // At or below this damping the growth never settles (and 0 divides by zero).
    static constexpr float kMinGrowthDamping = 0.5f;

    float taille = 0;
    float Maxtaille = 0;
    bool HasSound = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    float rationTaille = 1;
    float rationGrossi = 1;
    RC_FIELDS(taille, Maxtaille, HasSound, source, PowerAbility, gManag, Manager, Camera, rationTaille,
              rationGrossi)

    std::optional<std::string> fieldProblem() const override;
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void setSize(float size);
};

}  // namespace rc
