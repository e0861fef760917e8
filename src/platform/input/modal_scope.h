#pragma once
// Marks a dialog: while its object is active, taps reach only the objects inside it, whether they
// are UI images or scene colliders. The one latest in scene order wins when several are up.
#include "platform/core/object.h"
#include "platform/core/reflect.h"

namespace rc {

class World;

class ModalScope : public Component {
    RC_CLASS(ModalScope)
  public:
    // The dialog that is up, if any.
    static GameObject* top(World& world);
    // True when nothing is up, or `target` is inside the dialog that is.
    static bool admits(World& world, const GameObject& target);
};

}  // namespace rc
