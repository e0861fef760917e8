#pragma once
// A fighter's steering: a direction from a stick or from the computer drags the steered point every
// physics step; holding the stick up charges a power jump, holding it down raises the shield. The
// same behaviour is the computer opponent, deciding every half second in `lul`.
#include <optional>
#include <vector>

#include "fighters/ChaseSteering.h"
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"
#include "fighters/blinking_hazards.h"
#include "fighters/hazard_motion.h"
#include "fighters/track_pits.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class PlayerDirection : public Behaviour {
    RC_CLASS(PlayerDirection)
  public:
    Handle<GameManager> SkinChoose;
    Vec2 direction;
    float speed = 0;
    Handle<Rigidbody2D> rb;
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    bool PlayerOneOrTwo = false;
    bool AI = false;
    float Devx = 0;
    float Devy = 0;
    int PowerWeapon = 0;
    int Charge = 0;
    float stunBras = 0;
    Handle<Rigidbody2D> RelativeCorpsPoint;
    int Level = 0;
    float DirectionHaut = 0;
    int ColTime = 0;
    bool AiMaster = false;
    int AiSuivrePlayer = 0;
    int AbilityControl = 0;
    int timeShield = 0;
    Handle<GameObject> Shield;
    Handle<SpriteRenderer> AbilityBarre;
    float lol = 0;
    int ShieldIntensity = 0;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerJump;
    Asset<AudioClip> PowerBlock;
    Handle<GameManager> gManag;  // not used
    Handle<GameObject> Manager;  // not used
    Handle<GameObject> Camera;   // not used
    bool IsHuman = true;
    float PauseCherche = 1;
    float ability = 1;
    int R_Cherche = 0;
    int R_Random = 0;
    int R_Shield = 0;
    int R_Jump = 0;
    int R_Ability = 0;
    int R_Rienfaire = 0;
    RC_FIELDS(SkinChoose, direction, speed, rb, leftJoystick, rightJoystick, PlayerOneOrTwo, AI, Devx, Devy,
              PowerWeapon, Charge, stunBras, RelativeCorpsPoint, Level, DirectionHaut, ColTime, AiMaster,
              AiSuivrePlayer, AbilityControl, timeShield, Shield, AbilityBarre, lol, ShieldIntensity, source,
              PowerJump, PowerBlock, gManag, Manager, Camera, IsHuman, PauseCherche, ability, R_Cherche,
              R_Random, R_Shield, R_Jump, R_Ability, R_Rienfaire)

    // The computer's decision, every 0.5 s of game time.
    void lul();
    RC_METHODS(&PlayerDirection::lul)

    void start() override;
    void fixedUpdate() override;

    // The computer's weights for a level (what creation stores before `lul` overrides them).
    void setLevelWeights(int level);
    // A let-go decided by `lul` that waits until it would strike: for a line clear of hazards (levels 4
    // to 9) and for the opponent within reach (levels 7 to 9).
    bool strikePending() const { return strikePending_; }
    // How long a timed let-go waits for the opponent before it lets go anyway: thrown and cast powers
    // must still go off against an opponent who keeps away.
    static constexpr int kStrikeWait = 12;

  private:
    void readDirection();
    void abilities();
    void resetBar();
    void fireShield();
    void lulHuman();
    void lulSurvival();
    const char* seekTarget() const;
    void findBodyParts();
    ChaseSteering steering() const;  // the computer's approach, this far into the round
    std::optional<ChaseSteering::Scene> chaseScene();
    // The arena's deadly pieces as the chase sees them this step: moving ones stretched ahead, those
    // that just went (blinking) and the drops at open edges added, and those the ground covers on the way to
    // `target` left out.
    std::vector<Bounds2D> hazardsAhead(Vec2 target);
    // Where the chase steers, for the opponent's trunk, with the arena's deadly pieces.
    // A sweeper coming makes it hide behind the opponent, against a computer only in its turn.
    Vec2 aimPoint(Vec2 trunk, Vec2 hand, const std::vector<Bounds2D>& hazards, bool opponentIsComputer);
    // Whether the opponent whose trunk is `target` is a computer fighter.
    bool opponentIsComputer(const GameObject& target);
    // Of the pieces crossing (or about to cross) the arena toward the opponent's trunk at its height,
    // the one that reaches it first.
    std::optional<Vec2> firstSweeper(Vec2 trunk) const;

    std::optional<ChaseSteering::Scene> chase_;        // this step's view of the duel (computer fighters)
    std::vector<Handle<GameObject>> bodyParts_;        // what keeps clear of hazards (computer fighters)
    HazardMotion hazardMotion_;                        // the deadly pieces' motion from step to step
    BlinkingHazards blinking_;                         // deadly pieces that went, for a while
    std::optional<std::vector<Bounds2D>> drops_;       // the arena's open edges, once looked up
    std::vector<track_pits::Pit> tracks_;              // the pits of sunken tracks, looked up with them
    std::vector<HazardMotion::Mover> comingSweepers_;  // sweepers about to set off, as if moving
    std::optional<Handle<PlayerDirection>> opponent_;  // the opponent's steering, once looked up
    int roundSteps_ = 0;                               // steps this computer fighter has fought
    bool strikePending_ = false;                       // a let-go waiting until it would strike
    int strikeWait_ = 0;                               // steps it still waits before letting go anyway
};

}  // namespace rc
