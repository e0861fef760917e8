#include "platform/core/registry.h"

namespace rc {

void registerPhysicsClasses(ClassRegistry&) {}

}  // namespace rc
