#pragma once
// The charge gauge of the dashing weapons: a line whose end point shows the gauge value, 0 when
// empty and -3.4 when full, refilled by a repeating call and drained by the dash.
#include "platform/core/math.h"

namespace rc {

class GameObject;
class LineRenderer;

namespace charge_gauge {

constexpr float kFull = -3.4f;
constexpr float kRefillPerCall = 0.35f;
constexpr float kDrainPerStep = 0.07f;
constexpr int kDashSteps = 100;
// The aim follows the dash vector while the dash counter is at least this.
constexpr int kDashLocksAimFrom = 30;
constexpr float kFirstRefillSeconds = 0.7f;
constexpr float kRefillEverySeconds = 0.4f;

inline bool isFull(float propulsion) { return propulsion <= kFull; }

// Point 1 of the line at (0, propulsion, 0) in the line's own space.
void draw(LineRenderer* line, float propulsion);
// One refill call: one step further towards full, settling at full.
void refill(float& propulsion, float step, LineRenderer* line);

// What a dash reads and writes; each weapon keeps these as its own fields.
struct Dash {
    int& recupHit;
    float& propulsion;
    Vec2& powerhit;
    bool& zeroAtteintGaz;
    GameObject* gaz;
    LineRenderer* line;
};

// One step of a dash under way. Returns true while the gauge drains, when the weapon moves its
// body; once the gauge has run out the dash ends and the gauge starts refilling.
bool drainStep(Dash d);
// A release: starts a dash when the gauge reads fullAt or beyond and the warm-up is over. Returns
// true if it did.
bool startDash(Dash d, int timeFirsAtt, int warmUpSteps, float fullAt = kFull);

}  // namespace charge_gauge
}  // namespace rc
