#include "platform/core/registry.h"
#include "weapons/Boomerang.h"
#include "weapons/Encre.h"
#include "weapons/Hammer.h"
#include "weapons/Lance.h"
#include "weapons/Lancier.h"
#include "weapons/LineBetween.h"
#include "weapons/Pinceau.h"
#include "weapons/Portal.h"
#include "weapons/PortalGun.h"
#include "weapons/Sword.h"
#include "weapons/Yoyo.h"
#include "weapons/grappin.h"
#include "weapons/katana.h"
#include "weapons/solidEncre.h"
#include "weapons/teleport.h"

namespace rc {

// One line per weapon class.
void registerWeaponsClasses(ClassRegistry& r) {
    r.add<Sword>();
    r.add<katana>();
    r.add<Hammer>();
    r.add<Lance>();
    r.add<Lancier>();
    r.add<LineBetween>();
    r.add<Yoyo>();
    r.add<Boomerang>();
    r.add<grappin>();
    r.add<PortalGun>();
    r.add<Portal>();
    r.add<teleport>();
    r.add<Pinceau>();
    r.add<Encre>();
    r.add<solidEncre>();
}

}  // namespace rc
