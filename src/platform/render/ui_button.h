#pragma once
// A clickable UI image: on click (pointer up over the pressed button) runs the code listeners in
// `onClick`, then the persistent one: method `onClickMethod` on the first component of
// `onClickObject` that has it. Pressed and non-interactable buttons are drawn tinted.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/input/pointer_handler.h"

namespace rc {

class UIButton : public Component, public PointerHandler {
    RC_CLASS(UIButton)
  public:
    bool interactable = true;
    Handle<GameObject> onClickObject;
    std::string onClickMethod;
    RC_FIELDS(interactable, onClickObject, onClickMethod)

    std::vector<std::function<void()>> onClick;

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void click();  // as if clicked, if interactable

    bool pressed() const { return pressed_; }
    Color tint() const;

  private:
    bool pressed_ = false;
};

// Runs `method` on the first component of `target` that has it; logs a warning naming `who` if none.
void invokePersistent(GameObject* target, const std::string& method, Component& who);

}  // namespace rc
