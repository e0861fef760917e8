/*
 * Moves the x scale by a small random amount each physics step, in the direction held by Grow.
 */
#include "props/waveModulation.h"

#include "platform/core/world.h"

namespace rc {

namespace {
constexpr float kHigh = 0.06f;
constexpr float kLow = 0.02f;
constexpr float kDrift = 0.0001f;  // most it moves in one step
}  // namespace

void waveModulation::awake() { Mod = transform().localScale().x; }

void waveModulation::fixedUpdate() {
    // Grow changes only past an edge, so a scale drifting up from inside the band can reach about
    // 0.0601 before it turns.
    if (Mod > kHigh) Grow = false;
    if (Mod < kLow) Grow = true;
    Mod += Grow ? world().random().range(0.0f, kDrift) : world().random().range(-kDrift, 0.0f);
    transform().setLocalScale({Mod, transform().localScale().y, 0});
}

}  // namespace rc
