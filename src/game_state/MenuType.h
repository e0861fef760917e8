#pragma once
// Marks the menu's screen panels, so the menu can find them by kind while they are hidden.
#include "platform/core/behaviour.h"

namespace rc {

class MenuType final : public Behaviour {
    RC_CLASS(MenuType)
};

}  // namespace rc
