#include "platform/core/registry.h"
#include "weapons/Arc.h"
#include "weapons/Bazouka.h"
#include "weapons/Gun.h"
#include "weapons/Sniper.h"
#include "weapons/Sword.h"
#include "weapons/TimeBomb.h"
#include "weapons/arrow.h"
#include "weapons/banana.h"
#include "weapons/bomb.h"

namespace rc {

void registerWeaponsClasses(ClassRegistry& r) {
    r.add<Sword>();
    r.add<Gun>();
    r.add<Sniper>();
    r.add<Arc>();
    r.add<Bazouka>();
    r.add<arrow>();
    r.add<bomb>();
    r.add<TimeBomb>();
    r.add<banana>();
}

}  // namespace rc
