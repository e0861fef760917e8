#pragma once
// The charge gauge of the dashing weapons: a line whose end point shows the gauge value, 0 when
// empty and -3.4 when full, refilled by a repeating call and drained by the dash.
namespace rc {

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

}  // namespace charge_gauge
}  // namespace rc
