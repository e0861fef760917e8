// Touches reaching UI images as pointer events, buttons and the input field.
#include <gtest/gtest.h>

#include "input_test_util.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_input_field.h"

namespace rc {
namespace {

using P = TouchPhase;

class ClickTarget : public Behaviour {
    RC_CLASS(ClickTarget)
  public:
    int calls = 0;
    void Rate() { ++calls; }
    RC_METHODS(&ClickTarget::Rate)
};

void tap(inputtest::PadWorld& w, int finger, Vec2 down, Vec2 up) {
    w.input.injectTouch(finger, P::Began, down);
    w.frames(1);
    if (!(up == down)) {
        w.input.injectTouch(finger, P::Moved, up);
        w.frames(1);
    }
    w.input.injectTouch(finger, P::Ended, up);
    w.frames(1);
}

TEST(InputPointer, TheTopmostImageTakesThePressAndKeepsItsFinger) {
    inputtest::PadWorld w;
    // A panel over the left pad; a child image with no handler of its own passes to its parent's.
    UIImage* panel = w.image("Panel", {0, 0}, {200, 200}, {120, 120});
    auto* panelRec = panel->gameObject().add<inputtest::PointerRecorder>();
    w.image("Icon", {0.5f, 0.5f}, {0, 0}, {40, 40}, &panel->gameObject());
    UIImage* glass = w.image("Glass", {0, 0}, {200, 200}, {400, 400});
    glass->raycastTarget = false;  // drawn on top, touched through

    tap(w, 1, {200, 200}, {900, 600});  // down on the icon, up far away
    ASSERT_EQ(panelRec->log.entries.size(), 3u);
    EXPECT_EQ(panelRec->log.entries[0].what, "down");
    EXPECT_EQ(panelRec->log.entries[1].what, "drag");  // drags follow the finger off the image
    EXPECT_EQ(panelRec->log.entries[1].delta, (Vec2{700, 400}));
    EXPECT_EQ(panelRec->log.entries[2].what, "up");  // no click: it let go elsewhere
    EXPECT_TRUE(w.left->log.entries.empty());

    tap(w, 2, {120, 120}, {120, 120});  // the pad's corner, outside the panel
    ASSERT_EQ(w.left->log.entries.size(), 3u);
    EXPECT_EQ(w.left->log.entries[2].what, "click");

    // Two fingers on two pads at once.
    w.input.injectTouch(3, P::Began, {1080, 200});
    w.input.injectTouch(4, P::Began, {110, 110});
    w.frames(1);
    EXPECT_EQ(w.input.pointerPress(3), &w.right->gameObject());
    EXPECT_EQ(w.input.pointerPress(4), &w.left->gameObject());
}

TEST(InputPointer, EventsCarryThePressCameraOfTheCanvas) {
    inputtest::PadWorld w;
    auto* cam = w.world.createObject("Main Camera")->add<Camera>();
    w.canvas->worldCamera = cam;
    tap(w, 0, {200, 200}, {200, 200});
    EXPECT_EQ(w.left->lastCamera, nullptr);  // overlay canvas
    w.canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    tap(w, 0, {200, 200}, {200, 200});
    EXPECT_EQ(w.left->lastCamera, cam);
}

TEST(InputPointer, ButtonsClickOnReleaseOverThemWhenInteractable) {
    inputtest::PadWorld w;
    UIImage* img = w.image("Yes", {0.5f, 0.5f}, {0, 0}, {200, 80});
    auto* button = img->gameObject().add<UIButton>();
    auto* target = w.world.createObject("Rating")->add<ClickTarget>();
    button->onClickObject = &target->gameObject();
    button->onClickMethod = "Rate";
    int listened = 0;
    button->onClick.push_back([&] { ++listened; });

    w.input.injectTouch(0, P::Began, {640, 360});
    w.frames(1);
    EXPECT_TRUE(button->pressed());
    EXPECT_NE(button->tint(), Color::white());
    w.input.injectTouch(0, P::Ended, {650, 370});
    w.frames(1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(target->calls, 1);
    EXPECT_FALSE(button->pressed());

    tap(w, 0, {640, 360}, {640, 500});  // slid off before letting go
    EXPECT_EQ(listened, 1);
    button->interactable = false;
    tap(w, 0, {640, 360}, {640, 360});
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(target->calls, 1);

    button->interactable = true;
    button->onClickMethod = "NoSuchMethod";
    w.world.log().take();
    tap(w, 0, {640, 360}, {640, 360});
    auto lines = w.world.log().take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().text.find("NoSuchMethod"), std::string::npos);
}

TEST(InputPointer, AnInputFieldTakesTextWhileFocused) {
    inputtest::PadWorld w;
    UIImage* img = w.image("Comment", {0.5f, 0.5f}, {0, 200}, {400, 60});
    auto* field = img->gameObject().add<UIInputField>();
    auto* label = w.world.createObject("Text", &img->gameObject())->add<TextLabel>();
    field->textComponent = label;
    field->characterLimit = 5;
    std::vector<std::string> changes;
    field->onValueChanged.push_back([&](const std::string& t) { changes.push_back(t); });

    w.input.injectText("ignored");  // nothing has focus yet
    w.frames(1);
    EXPECT_EQ(field->text, "");
    tap(w, 0, {640, 560}, {640, 560});
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(w.input.wantsTextInput());
    w.input.injectText("h\xC3\xA9");  // "hé"
    w.input.injectText("llo!!");      // over the limit of 5 code points
    w.input.setKey(Key::Backspace, true);
    w.frames(1);
    EXPECT_EQ(field->text, "h\xC3\xA9ll");  // the é goes whole, never half a character
    EXPECT_EQ(label->text, field->text);
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llo", "h\xC3\xA9ll"}));

    tap(w, 1, {100, 600}, {100, 600});  // a press elsewhere ends editing
    EXPECT_FALSE(field->focused());
    w.input.injectText("x");
    w.frames(1);
    EXPECT_EQ(field->text, "h\xC3\xA9ll");

    tap(w, 0, {640, 560}, {640, 560});
    w.input.setKey(Key::Enter, true);
    w.frames(1);
    EXPECT_FALSE(field->focused());
}

}  // namespace
}  // namespace rc
