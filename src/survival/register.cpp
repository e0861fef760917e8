#include "platform/core/registry.h"

namespace rc {

void registerSurvivalClasses(ClassRegistry&) {}

}  // namespace rc
