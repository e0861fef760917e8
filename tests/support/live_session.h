#pragma once
// The real game in this process, headless, driven as a player would: frames, and taps on objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/driver.h"
#include "app/platform_glue.h"
#include "platform/input/input.h"

namespace rc::test {

inline void frames(World& w, int n) {
    for (int i = 0; i < n; ++i) w.frame(w.time().fixedDeltaTime);
}

// A touch over the object's collider or UI image, lifted one frame later.
inline void tapOn(World& w, GameObject* o) {
    ASSERT_TRUE(o) << "nothing to tap";
    std::string error;
    auto p = tapScreenPoint(w, *o, error);
    ASSERT_TRUE(p) << error;
    w.service<Input>().injectTouch(1, TouchPhase::Began, *p);
    frames(w, 1);
    w.service<Input>().injectTouch(1, TouchPhase::Ended, *p);
    frames(w, 1);
}

}  // namespace rc::test
