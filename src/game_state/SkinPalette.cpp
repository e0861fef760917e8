/*
 * Looks up body colours in a fixed table and steps through its indices as a ring.
 */
#include "game_state/SkinPalette.h"

namespace rc {

namespace {
constexpr Color kPalette[SkinPalette::kCount] = {
    {1, 1, 1},    {0.8f, 0.8f, 0.8f}, {0.1f, 0.2f, 0.5f}, {0.4f, 0, 0},    {0, 1, 1},
    {1, 0.7f, 0}, {0, 0, 0},          {1, 1, 0},          {0.5f, 1, 0.5f}, {1, 0.7f, 1},
    {1, 0, 0},    {0, 1, 0},          {0, 0, 1},          {0.5f, 0, 0.5f}, {1, 0, 1},
};

// The remainder of a negative number is negative in C++, hence the added count: -1 gives -1, then
// 14, and 15 gives 0.
int wrap(int i) { return ((i % SkinPalette::kCount) + SkinPalette::kCount) % SkinPalette::kCount; }
}  // namespace

Color SkinPalette::of(int index) { return kPalette[wrap(index)]; }

// An out-of-range editor value must not walk off the table.
int SkinPalette::next(int index) { return index >= kCount - 1 || index < 0 ? 0 : index + 1; }
// Any index past the end steps back to 14, the last colour.
int SkinPalette::previous(int index) { return index <= 0 || index >= kCount ? kCount - 1 : index - 1; }

}  // namespace rc
