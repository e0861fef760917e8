#pragma once
// The weapon index: 0 is random, 1..30 name the weapons. One row per index says which fields of
// weaponChoose hold that weapon's objects on each side, in activation order.
#include <array>
#include <vector>

#include "match/weaponChoose.h"

namespace rc::weapon_index {

using ObjectField = Handle<GameObject> weaponChoose::*;
using PoolField = std::vector<Handle<GameObject>> weaponChoose::*;

constexpr int kRandom = 0;
constexpr int kCount = 30;   // weapons 1..30
constexpr int kNoDraw = 31;  // a side that is not random: its draw matches no weapon

struct Row {
    int index;
    const char* label;      // the menu's caption
    const char* behaviour;  // the class the weapon's objects carry
    std::vector<ObjectField> left, right;
};

// Rows for indexes 1..30, in index order.
const std::array<Row, kCount>& rows();

struct PoolRow {
    int index;
    PoolField left, right;
};

// The pooled weapons, in the order their pools are checked.
const std::vector<PoolRow>& pools();

// A side has weapon k when it chose k or its random draw was k - 1.
inline bool sideHas(int chosen, int draw, int k) { return chosen == k || draw == k - 1; }

}  // namespace rc::weapon_index
