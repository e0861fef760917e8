/*
 * Lays out the whole level inside awake, in two loops that share TypeObject but read it
 * differently: CreationElement takes it as the next stair piece of a fixed cycle,
 * CreationElementSup as a randomly drawn row. Each line has a cursor holding the x of its next
 * piece, and its growth is what ends the loops. The random draws come from the world's generator,
 * so adding, removing or reordering one changes the level a seed gives. The fighters are released
 * last.
 */
#include "survival/SurvivorMapGeneration.h"

#include "combat/skinad.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {
// The quaternion (0, 0, 1, 1) once normalised: a quarter turn about z.
constexpr float kPadRotation = 90;
}  // namespace

void SurvivorMapGeneration::awake() {
    TypeObject = 1;
    profond = 6.1f;
    escalierHauteur = 1.5f;
    escalieStablerHauteur = 1.5f;
    separationEntreElement = kPieceWidth;
    Random& rnd = world().random();
    separationEntreElement1 = rnd.range(-10.0f, kPieceWidth);
    // Each start takes half of the one before it: with the first at 10, the second falls between
    // -5 and 22.66.
    separationEntreElement2 = rnd.range(-10.0f, kPieceWidth) + separationEntreElement1 * 0.5f;
    separationEntreElement3 = rnd.range(-10.0f, kPieceWidth) + separationEntreElement2 * 0.5f;
    separationHauteurElement1 = 15;
    separationHauteurElement2 = 30;
    separationHauteurElement3 = 45;

    while (separationEntreElement < kLineEnd || TypeObject != 2) CreationElement();
    // Rows advance at random, so some finish early; the loop runs until the slowest has reached
    // kLineEnd too.
    while (separationEntreElement1 < kLineEnd || separationEntreElement2 < kLineEnd ||
           separationEntreElement3 < kLineEnd)
        CreationElementSup();
    releaseFighters();
}

void SurvivorMapGeneration::place(const Handle<GameObject>& piece, float x, float y) {
    // An unset piece places nothing, but the caller still moves its cursor on, so the loops end
    // even then.
    if (piece) world().instantiate(*piece, Vec3{x, y, profond}, 0.0f);
}

void SurvivorMapGeneration::placePad(float x, float y) {
    if (Propulseur) world().instantiate(*Propulseur, Vec3{x, y, profond}, kPadRotation);
}

void SurvivorMapGeneration::CreationElement() {
    const float x = separationEntreElement;
    Random& rnd = world().random();
    switch (TypeObject) {
        case 1:
            place(EscalierMonte, x, escalierHauteur);
            separationEntreElement += kPieceWidth;
            // The ground loop can stop only on this value, so the last ground piece is a rising
            // one.
            TypeObject = 2;
            break;
        case 2:
            place(EscalierStable, x, escalierHauteur);
            if (rnd.range(0, 6) > 0) placePad(x + rnd.range(-10.0f, 10.0f), escalierHauteur);
            separationEntreElement += kPieceWidth;
            TypeObject = 3;
            break;
        case 3:
            place(EscalierDescend, x, escalierHauteur);
            // The other pieces follow 17.66 apart, so an advance of at least 30 opens a gap of
            // 12.34 or more.
            separationEntreElement += static_cast<float>(rnd.range(30, 60));
            TypeObject = 1;
            break;
        default:
            break;
    }
}

void SurvivorMapGeneration::CreationElementSup() {
    Random& rnd = world().random();
    const int j = rnd.range(0, 3);
    TypeObject = rnd.range(0, 4);
    float* row = nullptr;
    float height = 0;
    switch (TypeObject) {
        case 1:
            row = &separationEntreElement1;
            height = separationHauteurElement1;
            break;
        case 2:
            row = &separationEntreElement2;
            height = separationHauteurElement2;
            break;
        case 3:
            row = &separationEntreElement3;
            height = separationHauteurElement3;
            break;
        default:
            // A draw of 0 picks no row: nothing is placed and no cursor moves.
            return;
    }
    if (*row >= kLineEnd) return;
    place(Plateform, *row, height);
    if (j != 1) placePad(*row + rnd.range(-10.0f, 10.0f), height);
    *row += static_cast<float>(rnd.range(30, 70));
}

// The match set-up froze the fighters; the level is ready, so they may move. Templates are left
// alone: they outlive this run.
void SurvivorMapGeneration::releaseFighters() {
    for (skinad* part : world().findAll<skinad>(true, false))
        if (auto* rb = part->getComponent<Rigidbody2D>()) rb->constraints = RigidbodyConstraints2D::None;
}

}  // namespace rc
