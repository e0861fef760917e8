/*
 * Fills one class registry by passing it to each subsystem's own registration function in turn,
 * starting with game state.
 */
#include "game_registry.h"

#include "platform/core/registry.h"

namespace rc {

void registerGameClasses(ClassRegistry& r) {
    registerGameStateClasses(r);
    registerMatchClasses(r);
    registerFightersClasses(r);
    registerCombatClasses(r);
    registerWeaponsClasses(r);
    registerSurvivalClasses(r);
    registerPropsClasses(r);
    registerMonetizationClasses(r);
}

}  // namespace rc
