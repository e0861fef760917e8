#pragma once
// The menu caption of each weapon index (0 = random), and the font size the longer ones need.
#include <optional>

namespace rc {

struct WeaponCaption {
    const char* text;
    int fontSize;  // 0: the label keeps its size
};

class WeaponCaptions {
  public:
    static constexpr int kCount = 31;
    // Nothing for an index outside 0..30.
    static std::optional<WeaponCaption> of(int index);
};

}  // namespace rc
