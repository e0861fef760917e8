#pragma once
// A banner placement of a scene; the game shows no banners, so becoming active does nothing.
#include "platform/core/behaviour.h"

namespace rc {

class AdBanner final : public Behaviour {
    RC_CLASS(AdBanner)
  public:
    int chanceAds = 0;
    RC_FIELDS(chanceAds)
};

}  // namespace rc
