#pragma once
// The duel arenas by menu index, read from content/arenas.json: which template, the sky gradient and
// one extra each. The menu's preview generator reads the same file.
#include <array>
#include <optional>

#include "platform/core/world.h"

namespace rc::arena_table {

enum class Extra {
    None,
    CloudsAndSun,         // clouds and sun on, the sun where the scene put it
    CloudsAndSunShifted,  // the same, then the sun moved at random
    CloudsOnly,           // clouds on before the colours; the sun stays off
    RaiseBoundary2,       // boundary element 2 moved up before the colours
    TallBackdrop,         // backdrop rescaled and moved, boundaries off
    NoBoundaries,
};

struct Row {
    int mapNumber;  // the template field MapN
    Color start, end;
    Extra extra;
};

constexpr int kIndexes = 32;

struct Table {
    std::array<std::optional<Row>, kIndexes> rows;  // 21, the random request, has none
    Vec3 tallScale, tallPosition;                   // the backdrop of TallBackdrop
};

// A file that is missing or broken logs one error naming the file and the JSON path, and gives a
// table without arenas (the round plays on the bare scene).
Table load(World& world);

}  // namespace rc::arena_table
