/*
 * Maps a weapon index to its caption and font size through a bounds-checked table.
 */
#include "game_state/WeaponCaptions.h"

namespace rc {

namespace {
// The position is the weapon index, so inserting a row in the middle would shift the later
// captions; "Boomerang" is 8.
constexpr WeaponCaption kCaptions[WeaponCaptions::kCount] = {
    {"Random", 0},      {"Sword", 0},       {"Hammer", 0},        {"Grapnel", 0},
    {"Gun", 0},         {"Scepter", 0},     {"Flail", 0},         {"Bow", 0},
    {"Boomerang", 23},  {"Gauntlet", 0},    {"Ice cream", 24},    {"Boot", 0},
    {"Dagger", 0},      {"Guitar", 0},      {"Katana", 0},        {"Bomb", 0},
    {"Portal Gun", 23}, {"Sickle", 0},      {"Circular Saw", 20}, {"Axe", 0},
    {"Lance", 0},       {"Sniper", 0},      {"Shield", 0},        {"Infinity Gauntlet", 15},
    {"Spear", 0},       {"Lightsaber", 20}, {"Bazooka", 0},       {"Pickaxe", 0},
    {"Shuriken", 0},    {"Iron Hand", 25},  {"PaintBrush", 25},
};
}  // namespace

std::optional<WeaponCaption> WeaponCaptions::of(int index) {
    // MenuRefresh relies on the empty result to leave a label's text unchanged.
    if (index < 0 || index >= kCount) return std::nullopt;
    return kCaptions[index];
}

}  // namespace rc
