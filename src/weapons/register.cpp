#include "platform/core/registry.h"
#include "weapons/Faux.h"
#include "weapons/Hache.h"
#include "weapons/Knife.h"
#include "weapons/SCi.h"
#include "weapons/Sword.h"
#include "weapons/katana.h"
#include "weapons/teleportKnife.h"

namespace rc {

// One line per weapon class.
void registerWeaponsClasses(ClassRegistry& r) {
    r.add<Sword>();
    r.add<Knife>();
    r.add<Faux>();
    r.add<Hache>();
    r.add<SCi>();
    r.add<teleportKnife>();
    r.add<katana>();
}

}  // namespace rc
