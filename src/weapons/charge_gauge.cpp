/*
 * Fills, drains and draws a gauge whose values fall as it fills. Dash carries references, so
 * writes made here land in the weapon's own fields.
 */
#include "weapons/charge_gauge.h"

#include "platform/core/object.h"
#include "platform/render/line_renderer.h"

namespace rc::charge_gauge {

void draw(LineRenderer* line, float propulsion) {
    if (!line) return;
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->setPosition(1, {0, propulsion, 0});
}

void refill(float& propulsion, float step, LineRenderer* line) {
    // From 0, ten calls of 0.35 reach about -3.5 and the eleventh settles at -3.4.
    if (propulsion <= kFull)
        propulsion = kFull;
    else
        propulsion -= step;
    draw(line, propulsion);
}

bool drainStep(Dash d) {
    if (d.recupHit <= 0) return false;
    d.recupHit -= 1;
    // A full gauge gives 49 steps, from -3.4 to about 0.03; the 50th finds it above zero, with
    // half of the 100 counted steps left.
    if (d.propulsion <= 0) {
        d.propulsion += kDrainPerStep;
        draw(d.line, d.propulsion);
        return true;
    }
    // The gauge ran out before the dash counter did.
    d.powerhit = Vec2{};
    d.propulsion = 0;
    if (d.gaz) d.gaz->setActive(false);
    d.zeroAtteintGaz = true;
    return false;
}

bool startDash(Dash d, int timeFirsAtt, int warmUpSteps, float fullAt) {
    draw(d.line, d.propulsion);
    // Greater means less charged: -3.0 is refused when fullAt is -3.4.
    if (d.propulsion > fullAt || timeFirsAtt <= warmUpSteps) return false;
    d.recupHit = kDashSteps;
    if (d.gaz) d.gaz->setActive(true);
    if (d.line) d.line->startColor = Color::black();
    return true;
}

}  // namespace rc::charge_gauge
