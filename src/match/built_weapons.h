#pragma once
// The weapons that exist so far. Random draws and the menu's arrows keep to these, so nobody is
// handed empty hands; once all thirty exist the list is 1..30 and has nothing left to do.
#include <algorithm>
#include <array>

namespace rc::weapon_index {

// Add a weapon's index here once its class, template and scene entry exist.
inline constexpr std::array kBuilt{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

inline bool isBuilt(int index) { return std::find(kBuilt.begin(), kBuilt.end(), index) != kBuilt.end(); }

// The next choice from `index` in direction `step` (±1) among Random (0) and the built weapons,
// wrapping after `last`.
inline int nextChoice(int index, int step, int last) {
    for (int i = 0; i <= last; ++i) {
        index = step > 0 ? (index < last ? index + 1 : 0) : (index > 0 ? index - 1 : last);
        if (index == 0 || isBuilt(index)) return index;
    }
    return 0;
}

}  // namespace rc::weapon_index
