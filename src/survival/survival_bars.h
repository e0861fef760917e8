#pragma once
// Which survival health bar a fighter's part belongs to. The first player's bar carries the team's
// score; the second player's bar is its AutreJoueurVie.
#include "match/barre.h"

namespace rc::survival_bars {

// The first survival bar in scene order (a bar with SurvivalModeOff clear), active or not; never a
// template's.
barre* playerOne(World& world);
// Whether `part` belongs to a fighter ("Perso" or "Perso 2").
bool isFighterPart(const GameObject& part);
// The bar of the fighter that owns `part`: the second player's for a part of "Perso 2", the first
// player's otherwise.
barre* of(const GameObject& part, barre* playerOneBar);

}  // namespace rc::survival_bars
