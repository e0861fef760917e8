#include "platform/core/registry.h"

namespace rc {

void registerWeaponsClasses(ClassRegistry&) {}

}  // namespace rc
