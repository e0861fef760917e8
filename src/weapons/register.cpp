/*
 * Hands the weapon classes to the caller's registry, one add per weapon header included above, and
 * keeps no state of its own. Each add names only a type, so a new class needs both its include and
 * its line. Besides held weapons, the list takes in behaviours that run on bolts, ink pieces and
 * carrying effects.
 */
#include "platform/core/registry.h"
#include "weapons/Arc.h"
#include "weapons/Baguette.h"
#include "weapons/Bazouka.h"
#include "weapons/Boomerang.h"
#include "weapons/Boot.h"
#include "weapons/Bouclier.h"
#include "weapons/Encre.h"
#include "weapons/EpeDoublePlayer.h"
#include "weapons/Faux.h"
#include "weapons/Gauntlet.h"
#include "weapons/GroundSeat.h"
#include "weapons/Guitarre.h"
#include "weapons/Gun.h"
#include "weapons/Hache.h"
#include "weapons/Hammer.h"
#include "weapons/IceCream.h"
#include "weapons/InfinityGauntlet.h"
#include "weapons/IronHand.h"
#include "weapons/Knife.h"
#include "weapons/Lance.h"
#include "weapons/Lancier.h"
#include "weapons/LineBetween.h"
#include "weapons/Montagne.h"
#include "weapons/MontagneApp.h"
#include "weapons/Pinceau.h"
#include "weapons/Pioche.h"
#include "weapons/Portal.h"
#include "weapons/PortalGun.h"
#include "weapons/SCi.h"
#include "weapons/Shuriken.h"
#include "weapons/Sniper.h"
#include "weapons/SolidWhenClear.h"
#include "weapons/Sword.h"
#include "weapons/TimeBomb.h"
#include "weapons/Yoyo.h"
#include "weapons/arrow.h"
#include "weapons/banana.h"
#include "weapons/bomb.h"
#include "weapons/disemblr.h"
#include "weapons/electricity.h"
#include "weapons/grappin.h"
#include "weapons/katana.h"
#include "weapons/lightsab.h"
#include "weapons/rebondLaser.h"
#include "weapons/solidEncre.h"
#include "weapons/teleport.h"
#include "weapons/teleportKnife.h"

namespace rc {

// One line per weapon class.
void registerWeaponsClasses(ClassRegistry& r) {
    r.add<Sword>();
    r.add<EpeDoublePlayer>();
    r.add<Knife>();
    r.add<Faux>();
    r.add<Hache>();
    r.add<SCi>();
    // Acts on its holder: intangible from the first fixed step, then carried, then launched, after
    // which it switches its own object off.
    r.add<teleportKnife>();
    r.add<katana>();
    r.add<Hammer>();
    r.add<Lance>();
    r.add<Lancier>();
    r.add<Gauntlet>();
    r.add<Gun>();
    r.add<Sniper>();
    r.add<Arc>();
    r.add<Bazouka>();
    r.add<arrow>();
    r.add<bomb>();
    r.add<TimeBomb>();
    r.add<banana>();
    r.add<lightsab>();
    r.add<disemblr>();
    // Its IntangibleHolder objects are plain members, not behaviours, so they have no entry here.
    r.add<electricity>();
    r.add<Bouclier>();
    r.add<Shuriken>();
    r.add<InfinityGauntlet>();
    r.add<LineBetween>();
    r.add<Yoyo>();
    r.add<Boomerang>();
    r.add<grappin>();
    r.add<PortalGun>();
    r.add<Portal>();
    // Runs on a count of fixed steps since it was enabled: colliders off at 33, carry at 34, exit
    // velocity at 35.
    r.add<teleport>();
    r.add<Pinceau>();
    r.add<Encre>();
    // Evens out a piece's sides step by step: 4 by 2 becomes 3.5 by 2.5, then 3.25 by 2.75.
    r.add<solidEncre>();
    r.add<Guitarre>();
    r.add<Boot>();
    r.add<IceCream>();
    r.add<IronHand>();
    r.add<Pioche>();
    r.add<Baguette>();
    r.add<rebondLaser>();
    r.add<Montagne>();
    r.add<MontagneApp>();
    r.add<GroundSeat>();
    r.add<SolidWhenClear>();
}

}  // namespace rc
