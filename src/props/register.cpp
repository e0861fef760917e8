#include "platform/core/registry.h"

namespace rc {

void registerPropsClasses(ClassRegistry&) {}

}  // namespace rc
