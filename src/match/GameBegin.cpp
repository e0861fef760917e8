/*
 * Sets up a round in start() and lets the fighters go from fixedUpdate() once count has run down.
 * The order in start() matters: survival() lowers minMap before a random arena is drawn from it,
 * and RandomMap must be settled before buildArena() looks up its row. The survival arena is
 * dressed directly in start(), while the others take their sky, template and extras from the arena
 * table. Without a GameManager the joysticks, sides, scores and outlines are left as the scene has
 * them.
 */
#include "match/GameBegin.h"

#include <array>
#include <optional>
#include <string>

#include "combat/scene_refs.h"
#include "game_state/Articulation.h"
#include "game_state/scene_names.h"
#include "match/arena_table.h"
#include "platform/core/world.h"
#include "platform/physics/area_effector2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"

namespace rc {

namespace {

constexpr int kRandomArena = 21;
constexpr int kHealthBarArena = 22;  // only played with health bars
// Lies below the arena table's indexes, so buildArena() returns early for it.
constexpr int kSurvivalArena = -1;

using arena_table::Extra;

constexpr Color c255(int r, int g, int b) { return Color::from255(r, g, b); }

// ---------------------------------------------------------------- helpers

void setActive(const Handle<GameObject>& h, bool on) {
    if (h) h->setActive(on);
}

void setImageColor(const Handle<GameObject>& h, Color c) {
    if (auto* img = h ? h->get<UIImage>() : nullptr) img->color = c;
}

// A right-side weapon's push field acts on the right side's layers once the second fighter has
// joined the left side.
int moveMaskToRightSide(int mask) {
    // Bits outside the three moves are kept, and no target bit is also a source, so the order of
    // the moves does not matter. Example: bits 8 and 9 (768) become bits 11 and 12 (6144).
    auto u = static_cast<uint32_t>(mask);
    auto move = [&u](int from, int to) {
        if (u & (1u << from)) {
            u &= ~(1u << from);
            u |= 1u << to;
        }
    };
    move(layers::kLeftBody, layers::kRightBody);
    move(layers::kLeftWeapon, layers::kRightWeapon);
    move(layers::kLeftPower, layers::kRightPower);
    return static_cast<int>(u);
}

// Walks depth first through all descendants; an Articulation on the starting object itself is not
// collected.
void collectOutlines(GameObject& o, std::vector<Articulation*>& out) {
    for (GameObject* c : o.children()) {
        for (auto* a : c->getAll<Articulation>()) out.push_back(a);
        collectOutlines(*c, out);
    }
}

}  // namespace

// ---------------------------------------------------------------- scene set-up

void GameBegin::joysticks(const GameManager& gm) {
    // With two players both pads stay; a single player loses one of them, chosen by LeftUser.
    if (!gm.OnePlayer) return;
    if (!gm.LeftUser) {
        // A right-handed single player steers with the right pad, drawn in the left side's blue.
        setActive(JoystickToErase, false);
        setImageColor(Joystick1Base, {0, 0, 1, 1});
        setImageColor(JoystickMoove, {0, 1, 1, 0.3f});
    } else {
        setActive(JoystickDroiteToErase, false);
    }
}

void GameBegin::survival(const GameManager& gm) {
    if (!gm.Survival) return;
    TotalMap = 0;
    // Lets a random draw in survival also come out as -1, the survival arena.
    minMap = -1;
    if (!gm.TwoPlayerSurvival) {
        if (GameObject* p2 = world().find(scene_names::kRightFighter)) p2->setActive(false);
        return;
    }
    TwoPLayer = world().find(scene_names::kRightFighter);
    // The second fighter and its weapons join the left side. Templates keep their layers: they
    // outlive this run, and the opponents copied from them belong on the right side's layers.
    for (auto& o : world().objects()) {
        if (o->isPendingDestroy() || o->isTemplate()) continue;
        if (o->layer() == layers::kRightBody) o->setLayer(layers::kLeftBody);
        if (o->layer() == layers::kRightWeapon) {
            // The masks are rewritten in the same branch that changes the layer, because the old
            // layer is what identifies a right-side weapon.
            if (auto* e = o->get<AreaEffector2D>()) e->colliderMask = moveMaskToRightSide(e->colliderMask);
            if (auto* e = o->get<PointEffector2D>()) e->colliderMask = moveMaskToRightSide(e->colliderMask);
            o->setLayer(layers::kLeftWeapon);
        }
        if (o->layer() == layers::kRightPower) o->setLayer(layers::kLeftPower);
    }
}

void GameBegin::freeze(int constraints) {
    if (rbjoueur1) rbjoueur1->constraints = constraints;
    if (rbjoueur2) rbjoueur2->constraints = constraints;
}

// Draws again until the number is playable: 21 is the random request itself and has no arena, and
// 22 is left out unless health bars are on.
int GameBegin::drawRandomArena(bool healthBar) {
    Random& rnd = world().random();
    int r;
    if (healthBar) {
        do r = rnd.range(minMap, 31);
        while (r == kRandomArena);
    } else {
        do {
            r = rnd.range(minMap, 32);
            world().log().info("Random Sans HP");
        } while (r == kRandomArena || r == kHealthBarArena);
    }
    return r;
}

void GameBegin::showScores(const GameManager& gm) {
    if (gm.HealthBar) {
        setActive(BarreDroite, true);
        setActive(BarreGauche, true);
    }
    setActive(ScoreGauche, true);
    setActive(ScoreDroite, true);
    if (auto* t = ScoreGauche ? ScoreGauche->get<TextLabel>() : nullptr)
        t->text = std::to_string(gm.GaucheVictory);
    if (auto* t = ScoreDroite ? ScoreDroite->get<TextLabel>() : nullptr)
        t->text = std::to_string(gm.DroiteVictory);
}

void GameBegin::outlines(GameObject* player, bool outline, Color skin) {
    if (!player) return;
    std::vector<Articulation*> parts;
    collectOutlines(*player, parts);
    // The list is complete before the first destroy, so the walk over children() never runs while
    // parts are being removed.
    for (Articulation* a : parts) {
        GameObject& o = a->gameObject();
        if (!outline) {
            // With outlines off the parts are removed for this fight, not just hidden.
            world().destroy(&o);
        } else if (skin == Color::black() && o.activeInHierarchy()) {
            // A black fighter outlined in black would vanish: white lines instead.
            if (auto* s = o.get<SpriteRenderer>()) s->color = Color::white();
        }
    }
}

GameObject* GameBegin::arenaTemplate(int n) {
    const std::array<Handle<GameObject>*, 31> maps{
        &Map1,  &Map2,  &Map3,  &Map4,  &Map5,  &Map6,  &Map7,  &Map8,  &Map9,  &Map10, &Map11,
        &Map12, &Map13, &Map14, &Map15, &Map16, &Map17, &Map18, &Map19, &Map20, &Map21, &Map22,
        &Map23, &Map24, &Map25, &Map26, &Map27, &Map28, &Map29, &Map30, &Map31};
    // The number comes from a data file that is only checked for being whole, so the range is
    // enforced here. Map1 sits at index 0 and Map31 at index 30; an empty field also gives null.
    if (n < 1 || n > 31) return nullptr;
    return maps[static_cast<size_t>(n - 1)]->get();
}

void GameBegin::buildArena() {
    const arena_table::Table table = arena_table::load(world());
    // Must precede the cast to size_t, which would turn -1 into a huge index.
    if (RandomMap < 0 || RandomMap >= arena_table::kIndexes) return;
    const auto& row = table.rows[static_cast<size_t>(RandomMap)];
    if (!row) return;
    GameObject* backdrop = SwordCharge ? &SwordCharge->gameObject() : nullptr;
    auto limits = [&](bool on) {
        for (auto& l : LimiteDeLaMap) setActive(l, on);
    };
    // Index 2 needs at least three boundaries; the move is 5 units along the boundary's own y
    // axis.
    if (row->extra == Extra::RaiseBoundary2 && LimiteDeLaMap.size() > 2 && LimiteDeLaMap[2])
        LimiteDeLaMap[2]->transform().translate({0, 5, 0}, Space::Self);
    if (row->extra == Extra::CloudsOnly) setActive(NuageSystem, true);
    if (SwordCharge) {
        SwordCharge->startColor = row->start;
        SwordCharge->endColor = row->end;
    }
    GameObject* tmpl = arenaTemplate(row->mapNumber);
    if (tmpl)
        world().instantiate(*tmpl);
    else
        world().log().warning("GameBegin: arena " + std::to_string(RandomMap) + " has no template (Map" +
                              std::to_string(row->mapNumber) + " is empty)");
    // CloudsOnly and RaiseBoundary2 were dealt with before the template was created, so they fall
    // to the default here.
    switch (row->extra) {
        case Extra::CloudsAndSun:
        case Extra::CloudsAndSunShifted:
            setActive(NuageSystem, true);
            setActive(Soleil, true);
            if (row->extra == Extra::CloudsAndSunShifted && Soleil) {
                // The shift is added to the sun's place in the scene, up to 5 units either way on
                // each axis.
                float x = world().random().range(-5.0f, 5.0f);
                float y = world().random().range(-5.0f, 5.0f);
                Soleil->transform().translate({x, y, 0}, Space::World);
            }
            break;
        case Extra::TallBackdrop:
            if (backdrop) {
                backdrop->transform().setLocalScale(table.tallScale);
                backdrop->transform().setPosition(table.tallPosition);
            }
            limits(false);
            break;
        case Extra::NoBoundaries:
            limits(false);
            break;
        default:
            break;
    }
}

void GameBegin::start() {
    SkinChoose = refs::gameManager(world());
    const GameManager* gm = SkinChoose.get();
    if (!gm)
        world().log().error("GameBegin on '" + gameObject().path() +
                            "': there is no GameManager in the scene; the arena is built from MapSelection");

    if (gm) joysticks(*gm);
    if (gm) survival(*gm);
    freeze(RigidbodyConstraints2D::FreezeAll);

    bool inSurvival = gm && gm->Survival;
    // A duel takes its arena from the game state; survival keeps the MapSelection set on this
    // object.
    if (gm && !inSurvival) MapSelection = gm->map;
    int requested = MapSelection;
    if (requested == kRandomArena) {
        RandomMap = drawRandomArena(gm && gm->HealthBar);
    } else if (inSurvival) {
        TotalMap = 0;
        minMap = -1;
        RandomMap = kSurvivalArena;
    } else {
        // A direct request is not filtered the way a draw is: 22 is accepted without health bars,
        // and -1 leads to the survival branch below.
        RandomMap = requested;
    }

    // Tests the result rather than the mode, since a draw or a direct request can also give -1.
    if (RandomMap == kSurvivalArena) {
        if (SwordCharge) {
            SwordCharge->startColor = c255(85, 85, 85);
            SwordCharge->endColor = c255(255, 255, 255);
            SwordCharge->transform().setLocalScale({5, 420, 1});
        }
        for (auto& l : LimiteDeLaMap) setActive(l, false);
        if (SurvivalMap) world().instantiate(*SurvivalMap);
    } else if (gm) {
        showScores(*gm);
    }

    if (gm) {
        outlines(Player1.get(), gm->Outline1, gm->skinColor);
        outlines(Player2.get(), gm->Outline2, gm->skinColor2);
    }
    // For the survival arena this returns at the range check, so the colours and backdrop scale
    // set above stay.
    buildArena();
}

// ---------------------------------------------------------------- the start delay

void GameBegin::fixedUpdate() {
    // Example: a count of 3 goes to 2, then to 1, which releases the fighters, then to 0, where it
    // rests. The release happens on reaching 1, so count has to start at 2 or more.
    if (count <= 0) return;
    count -= 1;
    if (count == 1) {
        // Clears every constraint rather than restoring those the body had before start() froze
        // it.
        if (rbjoueur1) rbjoueur1->constraints = RigidbodyConstraints2D::None;
        if (rbjoueur2) rbjoueur2->constraints = RigidbodyConstraints2D::None;
    }
}

}  // namespace rc
