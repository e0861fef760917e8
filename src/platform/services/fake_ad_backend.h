#pragma once
// The headless fake: the driver's "ads" action says what is ready and what a placement show reports.
// Shows complete at once; a primary rewarded video always plays to the end.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/services/ad_backend.h"

namespace rc {

struct FakeAdSettings {
    bool interstitial = false;
    bool rewarded = false;
    bool second = false;  // the placement service
    ShowResult result = ShowResult::Finished;

    // {"interstitial": true, "rewarded": true, "second": true, "result": "finished"}; keys left out
    // keep their value. False, settings unchanged, and `error` naming the key on a bad value.
    bool apply(const nlohmann::json& action, std::string& error);
};

class FakeAdBackend final : public AdBackend {
  public:
    FakeAdSettings settings;
    bool ready(AdSlot slot) const override;
    void present(AdSlot slot, AdKind kind, std::function<void(ShowResult)> done) override;
};

}  // namespace rc
