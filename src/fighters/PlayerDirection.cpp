/*
 * Turns a stick or the computer's choice into one direction per physics step and drags the steered
 * body along it. For a computer duellist, fixedUpdate first builds a view of the duel, which then
 * feeds its direction, strike timing and hazard guarding. The slower repeating decision only
 * leaves offsets, a pause and a pending let-go for later steps to act on. Survival enemies skip
 * that view and head straight for a named target. start settles who is computer-driven and at what
 * level. An ability of 0 empties the direction, which is how the computer lets go of its stick.
 */
#include "fighters/PlayerDirection.h"

#include <cmath>

#include "combat/BouclierAbility.h"
#include "combat/DestroyInTime.h"
#include "combat/scene_refs.h"
#include "fighters/ChaseSteering.h"
#include "fighters/ai_duel.h"
#include "fighters/ai_skill.h"
#include "fighters/covered_hazards.h"
#include "fighters/drop_edges.h"
#include "fighters/gorges.h"
#include "fighters/hazard_pieces.h"
#include "fighters/shelter_turns.h"
#include "game_state/scene_names.h"
#include "match/endgame.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace rc {

namespace {
constexpr int kAbilitySteps = 45;      // consecutive qualifying steps that fire a jump or a shield
constexpr int kShieldRecharged = 100;  // ShieldIntensity at which the shield gets back its full size
constexpr float kJumpImpulse = 175;
// How far from the middle the open edges of an arena are looked for.
constexpr float kDropSpan = 60;
}  // namespace

// At level 9 the random and idle weights reach 0; beyond it they would turn negative. Level 5
// gives 60 chase, 12 random, 18 shield, 10 jump, 16 idle and a strike threshold of 40.
void PlayerDirection::setLevelWeights(int L) {
    Level = L;
    R_Cherche = 11 * L + 5;
    R_Random = 27 - 3 * L;
    R_Shield = 3 * L + 3;
    R_Jump = 2 * L;
    R_Ability = L * L + 15;
    R_Rienfaire = 4 * (9 - L);
}

void PlayerDirection::start() {
    PauseCherche = 1;
    ability = 1;
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    ShieldIntensity = 40;
    SkinChoose = refs::gameManager(world());
    if (!SkinChoose)
        world().log().warning("PlayerDirection on '" + gameObject().path() +
                              "': no GameManager found; playing as a two-player duel");

    AI = SkinChoose && SkinChoose->OnePlayer && PlayerOneOrTwo;
    if (AiMaster) AI = true;
    int level = SkinChoose ? SkinChoose->AiLevel : 0;
    // Checked last, so a running duel overrides both the one-player rule and the manager's level.
    if (auto* duel = world().findService<AiDuel>(); duel && duel->on) {
        AI = true;
        level = duel->levelOf(PlayerOneOrTwo);
    }
    if (AI) {
        if (IsHuman) findBodyParts();
        setLevelWeights(level);
        invokeRepeating("lul", 0.5f, 0.5f);
    }
}

// The fighter's parts are the colliders beside the steered point on its layer (the weapon and the
// shield hang there too, but on the weapon layer).
void PlayerDirection::findBodyParts() {
    if (GameObject* root = gameObject().parent())
        for (GameObject* part : root->children())
            if (part->layer() == gameObject().layer() && part->get<Collider2D>()) bodyParts_.push_back(part);
    if (bodyParts_.empty()) bodyParts_.push_back(&gameObject());
}

ChaseSteering PlayerDirection::steering() const {
    return ChaseSteering(Level, static_cast<float>(roundSteps_) * world().time().fixedDeltaTime);
}

// ---------------------------------------------------------------- per physics step

const char* PlayerDirection::seekTarget() const {
    const GameManager* gm = SkinChoose.get();
    if (gm && gm->Survival && gm->TwoPlayerSurvival) {
        if (AiSuivrePlayer == 0) return "Corps";
        if (AiSuivrePlayer == 1) return "Corps d";
        return nullptr;
    }
    // Computer against computer: the left fighter hunts the right one.
    if (!PlayerOneOrTwo) {
        auto* duel = world().findService<AiDuel>();
        if (duel && duel->on) return "Corps d";
    }
    return "Corps";
}

// Leaves direction as the previous step made it when Charge is still running or the computer has
// no target.
void PlayerDirection::readDirection() {
    const GameManager* gm = SkinChoose.get();
    if (!AI) {
        bool right = PlayerOneOrTwo || (gm && gm->OnePlayer && !gm->LeftUser);
        Vec3 in;
        if (right && rightJoystick)
            in = rightJoystick->inputVector;
        else if (!right && leftJoystick)
            in = leftJoystick->inputVector;
        direction = {in.x, in.y};
        return;
    }
    if (PowerWeapon >= 0) {
        direction = {};
        return;
    }
    if (Charge >= 0) return;
    if (!IsHuman) {
        const char* name = seekTarget();
        GameObject* target = name ? world().find(name) : nullptr;
        if (target)
            direction = (target->transform().position().xy() - transform().position().xy()).normalized();
        return;
    }
    if (chase_) direction = steering().direction(*chase_);
}

std::optional<Vec2> PlayerDirection::firstSweeper(Vec2 trunk) const {
    // The movers are those of the latest hazardMotion_ update, so hazardsAhead has to run earlier
    // in the same step.
    std::vector<HazardMotion::Mover> all = hazardMotion_.movers();
    all.insert(all.end(), comingSweepers_.begin(), comingSweepers_.end());
    return hazard_pieces::firstSweeper(all, trunk);
}

bool PlayerDirection::opponentIsComputer(const GameObject& target) {
    if (!opponent_) {
        // Filled before the search, so a failed lookup is remembered too and later calls ignore
        // their target. AI is read afresh each time because the opponent's own start may set it
        // later.
        opponent_.emplace();
        if (const GameObject* root = target.parent())
            for (GameObject* part : root->children())
                if (auto* steer = part->get<PlayerDirection>()) *opponent_ = steer;
    }
    return *opponent_ && (*opponent_)->AI;
}

Vec2 PlayerDirection::aimPoint(Vec2 trunk, Vec2 hand, const std::vector<Bounds2D>& hazards,
                               bool opponentIsComputer) {
    bool hides = ai_skill::shelters(Level) && steering().heedsSweepers();
    std::optional<Vec2> sweeper = hides ? firstSweeper(trunk) : std::nullopt;
    int rounds = SkinChoose ? SkinChoose->nombreParty : 0;
    // Sheltering comes before picking a side. From level 7, with the trunk at (0, 0), a hazard at
    // x 5 and the hand at x 3, the aim is (-2.5, 1); with the hand at x -1 it is the trunk itself.
    if (shelter_turns::hides(sweeper.has_value(), opponentIsComputer, rounds, PlayerOneOrTwo))
        return ai_skill::shelterPoint(trunk, *sweeper, hand);
    if (!ai_skill::picksSide(Level)) return trunk;
    Vec2 part;
    Bounds2D nearest;
    bool found = ChaseSteering::nearestHazard(hazards, {trunk}, part, nearest);
    return ai_skill::aimPoint(
        Level, trunk, found ? std::optional(ChaseSteering::nearestPoint(nearest, trunk)) : std::nullopt,
        hand);
}

std::vector<Bounds2D> PlayerDirection::hazardsAhead(Vec2 target) {
    std::vector<HazardMotion::Piece> pieces = hazard_pieces::live(world(), comingSweepers_);
    auto& physics = world().service<PhysicsWorld>();
    // Done on the first call only: drops_ also marks tracks_ as looked up, so edges that open
    // later in the round are not found.
    if (!drops_) {
        std::vector<Bounds2D> boxes;
        for (const HazardMotion::Piece& p : pieces) boxes.push_back(p.box);
        drops_ = drop_edges::find(physics, boxes, ChaseSteering::kWidestPit, kDropSpan);
        std::vector<Bounds2D> mouths = gorges::find(world());
        drops_->insert(drops_->end(), mouths.begin(), mouths.end());
        tracks_ = track_pits::find(physics, track_pits::trains(world()), kDropSpan);
    }
    bool heeds = steering().heedsSweepers();
    std::vector<Bounds2D> hazards = hazardMotion_.update(pieces, heeds ? HazardMotion::kAheadSteps : 0);
    std::vector<Bounds2D> blinking = blinking_.update(pieces);
    hazards.insert(hazards.end(), blinking.begin(), blinking.end());
    hazards.insert(hazards.end(), drops_->begin(), drops_->end());
    float caution = steering().caution();
    for (const track_pits::Pit& pit : tracks_)
        if (track_pits::running(pit, world(), caution)) hazards.push_back(pit.box);
    if (!RelativeCorpsPoint) return hazards;
    return covered_hazards::uncovered(physics, hazards, RelativeCorpsPoint->position(), target);
}

std::optional<ChaseSteering::Scene> PlayerDirection::chaseScene() {
    const char* name = seekTarget();
    GameObject* target = name ? world().find(name) : nullptr;
    if (!target) return std::nullopt;
    ChaseSteering::Scene scene;
    scene.hand = transform().position().xy();
    if (steering().hazardMargin() > 0 || ai_skill::picksSide(Level))
        scene.hazards = hazardsAhead(target->transform().position().xy());
    // Must follow the hazards above, since aiming uses both the list and the motion recorded while
    // building it.
    scene.target =
        aimPoint(target->transform().position().xy(), scene.hand, scene.hazards, opponentIsComputer(*target));
    if (steering().hazardMargin() > 0) {
        std::vector<Vec2> parts;
        for (const Handle<GameObject>& part : bodyParts_)
            if (part) parts.push_back(part->transform().position().xy());
        if (ChaseSteering::nearestHazard(scene.hazards, parts, scene.body, scene.hazard)) {
            ChaseSteering::nearestHazard(scene.hazards, {scene.hand}, scene.hand, scene.handHazard);
            scene.hasHazard = true;
        }
    }
    return scene;
}

void PlayerDirection::resetBar() {
    if (!AbilityBarre) return;
    AbilityBarre->color = Color::clear();
    AbilityBarre->transform().setLocalScale({0, 0, 0});
}

// Needs a non-null Shield. Each use divides lifetime and size by 1.4 before the restart: a
// lifetime of 140 becomes 100, then 71, then 50, unless a full recharge restores it in between.
void PlayerDirection::fireShield() {
    GameObject* shield = Shield.get();
    if (RelativeCorpsPoint) shield->transform().setPosition(RelativeCorpsPoint->transform().position());
    auto* life = shield->get<DestroyInTime>();
    auto* bubble = shield->get<BouclierAbility>();
    if (life) life->timeToDesactive = static_cast<int>(static_cast<float>(life->timeToDesactive) / 1.4f);
    if (bubble) bubble->sizeMax = bubble->sizeMax / 1.4f;
    // Off and on again restarts its lifetime and growth.
    shield->setActive(false);
    shield->setActive(true);
    timeShield = 10;
    ShieldIntensity = 0;
    if (bubble && bubble->sizeMax / 6 > 0.2f && source) source->playOneShot(PowerBlock, 1);
}

void PlayerDirection::abilities() {
    // Charge: a stick held up or down for long enough, shortly after touching or leaving ground.
    if (ColTime < 31) {
        AbilityControl = 0;
        resetBar();
    } else if (direction.y > 0.7f || direction.y < -0.8f) {
        // The bar is display only; both abilities fire at kAbilitySteps. Upwards it reaches 1 at
        // 41 steps, downwards it stands at 45/61, about 0.74, when the shield fires.
        lol = static_cast<float>(AbilityControl + 1) / (direction.y > 0.7f ? 41.0f : 61.0f);
        if (AbilityBarre) {
            AbilityBarre->color = {lol, lol, lol, lol};
            AbilityBarre->transform().setLocalScale({3 * lol, 0.27f, 1});
        }
        // Up and down share this count, so swinging straight from one to the other keeps it, and
        // the direction held on the last step picks the ability.
        AbilityControl += 1;
    } else {
        resetBar();
        AbilityControl = 0;
    }

    if (Shield && !Shield->activeSelf()) {
        ShieldIntensity += 1;
        // Counts only while the shield is off, and the equality restores it once per recharge.
        // From the starting 40 that takes 60 steps.
        if (ShieldIntensity == kShieldRecharged) {
            if (auto* life = Shield->get<DestroyInTime>()) life->timeToDesactive = 140;
            if (auto* bubble = Shield->get<BouclierAbility>()) bubble->sizeMax = 6;
        }
    }

    if (AbilityControl == kAbilitySteps) {
        AbilityControl = 0;
        resetBar();
        if (direction.y > 0.7f) {
            if (RelativeCorpsPoint)
                RelativeCorpsPoint->addForce(direction * kJumpImpulse, ForceMode::Impulse);
            if (source) source->playOneShot(PowerJump);
        } else if (direction.y < -0.8f && Shield) {
            fireShield();
        }
    }

    // Runs after firing, so the trunk is held from the same step. From 10, the counts 9 to 2 and 0
    // clear its velocity; 1 does not.
    if (timeShield > 0) {
        timeShield -= 1;
        if (timeShield != 1 && RelativeCorpsPoint) RelativeCorpsPoint->velocity = {};
    }
}

void PlayerDirection::fixedUpdate() {
    PowerWeapon -= 1;
    Charge -= 1;
    // Decays before the movement test below: a stun of 10 falls to 1.33 after six steps and 0.95
    // after the seventh, when the arm moves again.
    stunBras /= 1.4f;

    chase_.reset();
    if (AI && IsHuman) {
        roundSteps_ += 1;
        chase_ = chaseScene();
    }
    Vec2 aim = direction;  // last step's stick: where a let-go now sends a dash
    readDirection();
    // A pending strike lets go on the first step it would strike, or when its wait is over, unless
    // its line then runs into a hazard.
    if (strikePending_ && chase_) {
        ChaseSteering look = steering();
        bool now = look.strikeNow(*chase_, aim);
        // A wait of 1 settles on the first step. If time runs out while the line is blocked, the
        // strike is dropped until a later decision asks again.
        if (now || --strikeWait_ <= 0) {
            strikePending_ = false;
            if (now || look.strikeLineClear(*chase_, aim)) ability = 0;
        }
    }
    // Normalising makes a short stick push as strong as a full one. The strike above must be
    // settled first, because ability empties the direction here.
    direction = (direction + Vec2{Devx, Devy}).normalized() * ability;
    // Whatever the decision, the computer does not step onto a hazard.
    if (chase_) direction = steering().guard(direction, *chase_);
    // Up only while the feet touched or left ground in the last 100 steps.
    if (direction.y > 0) direction.y *= DirectionHaut;

    if (IsHuman) abilities();

    if (ColTime > 0) {
        DirectionHaut = 1;
        ColTime -= 1;
    } else {
        DirectionHaut = 0;
    }

    if (stunBras <= 1 && rb) {
        float dt = world().time().fixedDeltaTime;
        float pace = AI && IsHuman ? ai_skill::speedShare(Level) : 1;
        // PauseCherche stops only this drag; direction keeps its value, so a paused computer can
        // still charge an ability.
        rb->movePosition(rb->position() + direction * speed * pace * PauseCherche * dt);
        // Restored only on steps that move, so a let-go lasts one step normally but through the
        // whole of a stun.
        ability = 1;
    }
}

// ---------------------------------------------------------------- the computer's decision

void PlayerDirection::lul() {
    if (IsHuman)
        lulHuman();
    else
        lulSurvival();
}

void PlayerDirection::lulHuman() {
    if (Level <= 3) {
        R_Ability = 1;
        R_Shield = 1;
    } else if (Level <= 6) {
        R_Shield = 1;
    }
    Random& rnd = world().random();
    // Summed after the overrides above. At level 5 the weights are 60, 12, 1, 10 and 16, so a roll
    // of 70 passes the chase's 60 and falls within 72: a random offset.
    int total = R_Cherche + R_Random + R_Shield + R_Jump + R_Rienfaire;
    int roll = rnd.range(0, total);
    PauseCherche = 1;
    ability = 1;
    bool chase = false;
    int t = R_Cherche;
    if (roll <= t) {
        Devx = Devy = 0;
        chase = true;
    } else if (roll <= (t += R_Random)) {
        Devx = rnd.range(-1.0f, 1.0f);
        Devy = rnd.range(-1.0f, 1.0f);
        PauseCherche = 0;
    } else if (roll <= (t += R_Shield)) {
        // Swamps the unit chase direction: (1, 0) plus -30 normalises to a y near -1, past the
        // shield threshold. Only a chase, random or jump roll replaces it, so an idle roll keeps
        // the shield charging.
        Devy = -30;
    } else if (roll <= (t += R_Jump)) {
        Devy = 30;
    } else if (roll <= t + R_Rienfaire) {
        PauseCherche = 0;
    }
    int r = rnd.range(0, 100);
    // Each decision cancels a strike still waiting from the one before.
    strikePending_ = false;
    if (chase && r <= R_Ability) {
        ChaseSteering look = steering();
        if (look.looksBeforeStriking()) {
            strikePending_ = true;
            strikeWait_ = look.timesStrikes() ? kStrikeWait : 1;
        } else
            ability = 0;
    }
}

void PlayerDirection::lulSurvival() {
    Random& rnd = world().random();
    // Also the number of steps the enemy stands still, as fixedUpdate subtracts one before
    // testing: 0 gives none, 3 gives three. A 2 also clears the offsets and picks a new player to
    // follow.
    PowerWeapon = rnd.range(0, 4);
    if (PowerWeapon != 2) {
        Devx = rnd.range(-0.7f, 0.7f);
        Devy = rnd.range(-0.7f, 0.7f);
    } else {
        Devx = Devy = 0;
        direction = {};
        AiSuivrePlayer = rnd.range(0, 2);
    }
}

}  // namespace rc
