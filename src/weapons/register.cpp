#include "platform/core/registry.h"
#include "weapons/Sword.h"

namespace rc {

void registerWeaponsClasses(ClassRegistry& r) { r.add<Sword>(); }

}  // namespace rc
