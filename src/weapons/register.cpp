#include "platform/core/registry.h"
#include "weapons/Boot.h"
#include "weapons/Guitarre.h"
#include "weapons/IceCream.h"
#include "weapons/IronHand.h"
#include "weapons/Montagne.h"
#include "weapons/MontagneApp.h"
#include "weapons/Pioche.h"
#include "weapons/Sword.h"
#include "weapons/katana.h"
#include "weapons/rebondLaser.h"

namespace rc {

// One line per weapon class.
void registerWeaponsClasses(ClassRegistry& r) {
    r.add<Sword>();
    r.add<katana>();
    r.add<Guitarre>();
    r.add<Boot>();
    r.add<IceCream>();
    r.add<IronHand>();
    r.add<Pioche>();
    r.add<rebondLaser>();
    r.add<Montagne>();
    r.add<MontagneApp>();
}

}  // namespace rc
