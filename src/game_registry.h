#pragma once
namespace rc {
class ClassRegistry;

// Every behaviour class of the game, by name, for content files; each subsystem lists its own.
void registerGameClasses(ClassRegistry& r);
void registerGameStateClasses(ClassRegistry& r);
void registerMatchClasses(ClassRegistry& r);
void registerFightersClasses(ClassRegistry& r);
void registerCombatClasses(ClassRegistry& r);
void registerWeaponsClasses(ClassRegistry& r);
void registerSurvivalClasses(ClassRegistry& r);
void registerPropsClasses(ClassRegistry& r);
void registerMonetizationClasses(ClassRegistry& r);
}  // namespace rc
