/*
 * Edits a line of UTF-8 text and keeps its label and placeholder in step. setText, type and
 * backspace alter the text and then call changed, which refreshes the label before the listeners
 * run. Focus is not stored here: the Input service holds it, and focus, blur and focused go
 * through that service.
 */
#include "platform/render/ui_input_field.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/ui_button.h"

namespace rc {

namespace {

size_t codepoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        nextCodepoint(s, i);
        ++n;
    }
    return n;
}

}  // namespace

void UIInputField::syncLabel() {
    if (auto* label = textComponent.get()) label->text = text;
    if (GameObject* hint = placeholder.get()) hint->setActive(text.empty());
}

void UIInputField::start() { syncLabel(); }

// Refreshes the label only; the change listeners do not run.
void UIInputField::onFieldsChanged() { syncLabel(); }

void UIInputField::changed() {
    syncLabel();
    auto listeners = onValueChanged;
    for (auto& f : listeners)
        if (f) f(text);
    invokePersistent(onValueChangedObject.get(), onValueChangedMethod, *this);
}

void UIInputField::setText(const std::string& value) {
    // Also ends the recursion when a listener sets the same text again.
    if (value == text) return;
    text = value;
    changed();
}

void UIInputField::type(std::string_view utf8) {
    std::string add;
    size_t have = codepoints(text);
    for (size_t i = 0; i < utf8.size();) {
        size_t from = i;
        uint32_t cp = nextCodepoint(utf8, i);
        if (cp < 0x20 || cp == 0x7F) continue;  // one line, no control characters
        // Skipped control characters never get this far, so they use up none of the limit.
        if (characterLimit > 0 && have >= static_cast<size_t>(characterLimit)) break;
        add.append(utf8.substr(from, i - from));
        ++have;
    }
    if (add.empty()) return;
    text += add;
    changed();
}

void UIInputField::backspace() {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte: in "aé" (61 C3 A9) i goes from 2 to 1,
    // and the erase leaves "a".
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    changed();
}

bool UIInputField::focused() const {
    // May be null: without an Input service the field counts as unfocused.
    auto* input = world().findService<Input>();
    return input && input->textFocus() == this;
}

void UIInputField::focus() {
    if (interactable && isActiveAndEnabled()) world().service<Input>().setTextFocus(this);
}

void UIInputField::blur() {
    if (focused()) world().service<Input>().setTextFocus(nullptr);
}

void UIInputField::onPointerClick(const PointerEvent&) { focus(); }

void UIInputField::onDisable() { blur(); }

Color UIInputField::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    return focused() ? Color{0.9f, 0.95f, 1.0f, 1.0f} : Color::white();
}

}  // namespace rc
