#include "weapons/charge_gauge.h"

#include "platform/render/line_renderer.h"

namespace rc::charge_gauge {

void draw(LineRenderer* line, float propulsion) {
    if (!line) return;
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->setPosition(1, {0, propulsion, 0});
}

void refill(float& propulsion, float step, LineRenderer* line) {
    if (propulsion <= kFull)
        propulsion = kFull;
    else
        propulsion -= step;
    draw(line, propulsion);
}

}  // namespace rc::charge_gauge
