#pragma once
// The paintbrush's ink blob. It flies from the brush drawing a stroke, and sets by what it meets: on a
// fighter, a weapon or an anchor surface it becomes a rope that lets the brush's owner drag what it
// holds; on the arena it becomes a fixed bar; if it meets nothing for 30 steps it becomes a crate that
// falls. Bars and crates are pieces taken from the brush's pool.
#include <vector>

#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"

namespace rc {

class Encre : public Behaviour {
    RC_CLASS(Encre)
  public:
    enum State { Flying = 0, Linked = 1, Bar = 2, Crate = 3 };
    static constexpr int kCrateAt = 30;
    static constexpr int kArmedFrom = 4;
    static constexpr float kRopePull = 100.0f / 7;
    static constexpr int kCrateExtraLife = 30;
    static constexpr int kBarExtraLife = 80;

    Handle<LineRenderer> TraitEncre;
    Handle<GameObject> encreOrigin;  // its transform is the stroke's start
    Handle<GameObject> traitFin;     // its transform is the stroke's end
    int state = Flying;
    int count = 0;
    Handle<GameObject> Pinceau;
    std::vector<Handle<GameObject>> Solid;
    bool Isblue = false;
    float angleRot = 0;
    Handle<Rigidbody2D> CorpsGrab;
    float Dist = 0;
    Handle<PlayerDirection> Dir;
    bool Col = false;
    Handle<GameObject> bloc;  // not used
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbilityLink;
    Asset<AudioClip> PowerAbilitySolid;
    Asset<AudioClip> PowerAbilityCaisse;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(TraitEncre, encreOrigin, traitFin, state, count, Pinceau, Solid, Isblue, angleRot, CorpsGrab,
              Dist, Dir, Col, bloc, source, PowerAbilityLink, PowerAbilitySolid, PowerAbilityCaisse, gManag,
              Manager, Camera)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;

    float strokeLength() const;

  private:
    struct Piece {
        bool falls;
        bool shaped;
        Color color;
        const char* tag;
        int extraLife;
    };
    void showBlob(bool on);
    void releaseRope();
    void makeRope(GameObject& other);
    void setInto(int newState, const Asset<AudioClip>& sound, const Piece& piece);
    void place(const Piece& piece);
};

}  // namespace rc
