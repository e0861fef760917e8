#include "platform/core/registry.h"

namespace rc {

// The services hold no scene components: game code reaches them through world.service<T>().
void registerServiceClasses(ClassRegistry&) {}

}  // namespace rc
