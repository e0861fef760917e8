/*
 * Plays the part of an advert source with answers set in advance. apply reads those answers from a
 * JSON action, ready looks up the flag for a slot, and present reports the outcome before it
 * returns.
 */
#include "platform/services/fake_ad_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace rc {

bool FakeAdSettings::apply(const nlohmann::json& action, std::string& error) {
    if (!action.is_object()) {
        error = "ads: expected an object like {\"rewarded\": true}";
        return false;
    }
    // Edits go to a copy that is stored only after the last key passes, so {"rewarded": true,
    // "result": 3} leaves rewarded as it was.
    FakeAdSettings next = *this;
    for (auto it = action.begin(); it != action.end(); ++it) {
        const std::string& key = it.key();
        // Points at the flag to set, or is null for result and unknown keys.
        bool* flag = key == "interstitial" ? &next.interstitial
                     : key == "rewarded"   ? &next.rewarded
                     : key == "second"     ? &next.second
                                           : nullptr;
        if (flag) {
            if (!it->is_boolean()) {
                error = "ads." + key + ": expected true or false";
                return false;
            }
            *flag = it->get<bool>();
        } else if (key == "result") {
            std::string r = it->is_string() ? it->get<std::string>() : "";
            // Case is ignored, so "Finished" works; unsigned char keeps bytes above 127 in the
            // range tolower accepts.
            std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
            if (r == "failed")
                next.result = ShowResult::Failed;
            else if (r == "skipped")
                next.result = ShowResult::Skipped;
            else if (r == "finished")
                next.result = ShowResult::Finished;
            else {
                error = "ads.result: expected \"failed\", \"skipped\" or \"finished\"";
                return false;
            }
        } else {
            error = "ads." + key + ": unknown key (interstitial, rewarded, second, result)";
            return false;
        }
    }
    *this = next;
    return true;
}

bool FakeAdBackend::ready(AdSlot slot) const {
    switch (slot) {
        case AdSlot::Interstitial:
            return settings.interstitial;
        case AdSlot::RewardedVideo:
            return settings.rewarded;
        case AdSlot::Placement:
            return settings.second;
    }
    return false;
}

void FakeAdBackend::present(AdSlot slot, AdKind, std::function<void(ShowResult)> done) {
    if (!ready(slot)) return done(ShowResult::Failed);
    // settings.result counts for placements only: with it set to Skipped, a rewarded video still
    // reports Finished.
    done(slot == AdSlot::Placement ? settings.result : ShowResult::Finished);
}

}  // namespace rc
