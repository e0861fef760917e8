#pragma once
// Builds the survival level when the survival arena is created: a ground line of rising, flat and
// falling staircases with gaps between them, three rows of floating platforms, and jump pads. The
// same seed gives the same level. Also counts the continues left in the run (NumberReset).
#include "platform/core/behaviour.h"

namespace rc {

class SurvivorMapGeneration : public Behaviour {
    RC_CLASS(SurvivorMapGeneration)
  public:
    Handle<GameObject> EscalierMonte;
    Handle<GameObject> EscalierDescend;
    Handle<GameObject> EscalierStable;
    Handle<GameObject> Propulseur;
    Handle<GameObject> Plateform;
    int TypeObject = 0;
    float profond = 0;
    float escalierHauteur = 0;
    float escalieStablerHauteur = 0;  // not used further
    float separationEntreElement = 0;
    float separationEntreElement1 = 0, separationEntreElement2 = 0, separationEntreElement3 = 0;
    float separationHauteurElement1 = 0, separationHauteurElement2 = 0, separationHauteurElement3 = 0;
    int NumberReset = 1;
    RC_FIELDS(EscalierMonte, EscalierDescend, EscalierStable, Propulseur, Plateform, TypeObject, profond,
              escalierHauteur, escalieStablerHauteur, separationEntreElement, separationEntreElement1,
              separationEntreElement2, separationEntreElement3, separationHauteurElement1,
              separationHauteurElement2, separationHauteurElement3, NumberReset)

    static constexpr float kPieceWidth = 17.66f;
    static constexpr float kLineEnd = 240;

    void awake() override;

    // One ground piece at the line's position, then the line moves on.
    void CreationElement();
    // At most one platform, on a randomly chosen row.
    void CreationElementSup();

  private:
    void place(const Handle<GameObject>& piece, float x, float y);
    void placePad(float x, float y);
    void releaseFighters();
};

}  // namespace rc
