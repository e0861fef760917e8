#include "platform/core/registry.h"

namespace rc {

void registerMonetizationClasses(ClassRegistry&) {}

}  // namespace rc
