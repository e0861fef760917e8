/*
 * Adds the prop behaviours to the class registry it is given, one add per class; a new prop class
 * needs its own include and add line to join them.
 */
#include "platform/core/registry.h"
#include "props/BlockDes.h"
#include "props/GareManager.h"
#include "props/MovibleObject.h"
#include "props/SwordPair.h"
#include "props/Trap.h"
#include "props/appTimeOrCol.h"
#include "props/ball.h"
#include "props/blockrepul.h"
#include "props/waveModulation.h"

namespace rc {

void registerPropsClasses(ClassRegistry& r) {
    r.add<Trap>();
    r.add<ball>();
    r.add<MovibleObject>();
    r.add<blockrepul>();
    r.add<BlockDes>();
    r.add<GareManager>();
    r.add<waveModulation>();
    r.add<appTimeOrCol>();
    r.add<SwordPair>();
}

}  // namespace rc
