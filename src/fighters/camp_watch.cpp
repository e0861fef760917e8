/*
 * Measures sway from a fixed anchor, so slow drift also restarts the count.
 */
#include "fighters/camp_watch.h"

namespace rc {

void CampWatch::see(Vec2 trunk) {
    if (anchor_ && (trunk - *anchor_).length() <= kSway) {
        stillSteps_ += 1;
        return;
    }
    anchor_ = trunk;
    stillSteps_ = 0;
}

}  // namespace rc
