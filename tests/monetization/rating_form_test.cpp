// The real rating popup's comment form: its hint sits inside the box and leaves when typing starts,
// clear of the words above it, and the thank-you promises nothing the game does not do.
#include <gtest/gtest.h>

#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "support/live_session.h"

namespace rc::test {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(RatingForm, TheHintStaysInTheBoxUntilTypingAndTheThanksIsTrue) {
    Session s;
    s.options.headless = true;
    s.options.scene = "Menu";
    ASSERT_EQ(startSession(s), std::nullopt);
    World& w = *s.world;
    frames(w, 3);
    tapOn(w, w.find("Rate us"));
    tapOn(w, w.find("Star 2"));
    tapOn(w, w.find("Rate Button"));
    GameObject* hint = w.find("Comment Hint");
    ASSERT_TRUE(hint) << "the hint shows while the box is empty";
    Rect hintRect = hint->get<UIImage>()->rect();
    EXPECT_FALSE(overlap(hintRect, w.find("Rate Text")->get<UIImage>()->rect()));
    Rect box = w.find("Comment")->get<UIImage>()->rect();
    EXPECT_TRUE(box.contains(hintRect.min()) && box.contains(hintRect.max()));

    tapOn(w, w.find("Comment"));
    w.service<Input>().injectText("More maps");
    frames(w, 1);
    EXPECT_EQ(w.find("Comment Hint"), nullptr) << "typing takes the hint away";
    tapOn(w, w.find("Submit"));
    GameObject* thanks = w.find("Thanks");
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->get<TextLabel>()->text.find("read"), std::string::npos);
}

}  // namespace
}  // namespace rc::test
