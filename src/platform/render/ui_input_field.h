#pragma once
// A one-line text box on a UI image. A click focuses it; while focused, typed text (SDL text input in
// the window, Input::injectText headless) goes into `text`, Backspace deletes, Enter or a press
// elsewhere ends editing. Every change updates `textComponent` and runs the change listeners, then the
// persistent one (`onValueChangedMethod` on `onValueChangedObject`).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/input/pointer_handler.h"
#include "platform/render/text_label.h"

namespace rc {

class UIInputField : public Component, public PointerHandler {
    RC_CLASS(UIInputField)
  public:
    std::string text;
    int characterLimit = 0;  // code points; 0: no limit
    bool interactable = true;
    Handle<TextLabel> textComponent;
    Handle<GameObject> onValueChangedObject;
    std::string onValueChangedMethod;
    Handle<GameObject> placeholder;  // shown inside the box while it is empty
    RC_FIELDS(text, characterLimit, interactable, textComponent, onValueChangedObject, onValueChangedMethod,
              placeholder)

    std::vector<std::function<void(const std::string&)>> onValueChanged;

    void setText(const std::string& value);  // runs the listeners when it changes
    void type(std::string_view utf8);        // appends what fits under the limit
    void backspace();                        // removes the last code point
    bool focused() const;
    void focus();
    void blur();

    void start() override;
    void onFieldsChanged() override;
    void onPointerClick(const PointerEvent&) override;
    void onDisable() override;
    Color tint() const;

  private:
    void changed();
    void syncLabel();
};

}  // namespace rc
