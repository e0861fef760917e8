/*
 * Adds this module's two component types to the given class registry.
 */
#include "platform/core/registry.h"
#include "platform/input/modal_scope.h"
#include "platform/input/stick_pad.h"

namespace rc {

void registerInputClasses(ClassRegistry& r) {
    r.add<StickPad>();
    r.add<ModalScope>();
}

}  // namespace rc
