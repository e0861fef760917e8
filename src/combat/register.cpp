#include "platform/core/registry.h"

namespace rc {

void registerCombatClasses(ClassRegistry&) {}

}  // namespace rc
