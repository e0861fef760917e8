#include "platform/core/registry.h"
#include "weapons/Arc.h"
#include "weapons/Bazouka.h"
#include "weapons/Bouclier.h"
#include "weapons/EpeDoublePlayer.h"
#include "weapons/Faux.h"
#include "weapons/Gun.h"
#include "weapons/Hache.h"
#include "weapons/Hammer.h"
#include "weapons/InfinityGauntlet.h"
#include "weapons/Knife.h"
#include "weapons/Lance.h"
#include "weapons/Lancier.h"
#include "weapons/SCi.h"
#include "weapons/Shuriken.h"
#include "weapons/Sniper.h"
#include "weapons/Sword.h"
#include "weapons/TimeBomb.h"
#include "weapons/arrow.h"
#include "weapons/banana.h"
#include "weapons/bomb.h"
#include "weapons/disemblr.h"
#include "weapons/electricity.h"
#include "weapons/katana.h"
#include "weapons/lightsab.h"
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
    r.add<teleportKnife>();
    r.add<katana>();
    r.add<Hammer>();
    r.add<Lance>();
    r.add<Lancier>();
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
    r.add<electricity>();
    r.add<Bouclier>();
    r.add<Shuriken>();
    r.add<InfinityGauntlet>();
}

}  // namespace rc
