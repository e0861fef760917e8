#include "platform/core/registry.h"

namespace rc {

void registerMatchClasses(ClassRegistry&) {}

}  // namespace rc
