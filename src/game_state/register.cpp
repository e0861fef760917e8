#include "platform/core/registry.h"

namespace rc {

void registerGameStateClasses(ClassRegistry&) {}

}  // namespace rc
