/*
 * Adds the survival behaviours to the registry passed in, one add per class. It only registers
 * them and creates no objects; a new survival class needs its own include and add line.
 */
#include "platform/core/registry.h"
#include "survival/AffichageDuo.h"
#include "survival/Ai_HP.h"
#include "survival/Createrrain.h"
#include "survival/MeteoreApparition.h"
#include "survival/PropulseurPosition.h"
#include "survival/SurvivorMapGeneration.h"
#include "survival/VideSurvie.h"
#include "survival/chutebloc.h"
#include "survival/suiveur.h"

namespace rc {

void registerSurvivalClasses(ClassRegistry& r) {
    r.add<SurvivorMapGeneration>();
    r.add<PropulseurPosition>();
    r.add<MeteoreApparition>();
    r.add<Createrrain>();
    r.add<chutebloc>();
    r.add<Ai_HP>();
    r.add<suiveur>();
    r.add<VideSurvie>();
    r.add<AffichageDuo>();
}

}  // namespace rc
