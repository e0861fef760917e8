#include "platform/core/registry.h"

namespace rc {

void registerFightersClasses(ClassRegistry&) {}

}  // namespace rc
