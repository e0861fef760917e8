/*
 * Gives advert tests a clock they move by hand and a log of the callbacks they cause. A test asks
 * for an advert, calls advance to move the time and deliver what is due, then compares take() with
 * the events it expects. Derived fixtures choose the mode after calling this SetUp.
 */
#pragma once
// Advert services on a hand-driven clock, with every event the game could hear written to `heard`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/ad_services.h"

namespace rc::test {

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& rv = ads.rewardedVideo().events;
        rv.loaded = [this] { heard.push_back("video loaded"); };
        rv.failedToLoad = [this](const std::string& m) { heard.push_back("video failed: " + m); };
        rv.opened = [this] { heard.push_back("video opened"); };
        rv.started = [this] { heard.push_back("video started"); };
        rv.rewarded = [this](double amount) { heard.push_back("rewarded " + std::to_string(int(amount))); };
        rv.closed = [this] { heard.push_back("video closed"); };
        interstitial = ads.createInterstitial("unit/1");
        interstitial->events.loaded = [this] { heard.push_back("interstitial loaded"); };
        interstitial->events.failedToLoad = [this](const std::string& m) {
            heard.push_back("interstitial failed: " + m);
        };
        interstitial->events.opened = [this] { heard.push_back("interstitial opened"); };
        interstitial->events.closed = [this] { heard.push_back("interstitial closed"); };
    }
    // One frame `dt` seconds later.
    void advance(double dt) {
        // Time moves first, so update already works with the new time.
        now += dt;
        ads.update();
    }
    std::vector<std::string> take() {
        // Swapping empties the log, so each call returns only what was heard since the last one.
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
    PlacementAds::Finish record() {
        // The enum value picks the name, so Skipped is logged as "placement Skipped".
        return [this](ShowResult r) { heard.push_back("placement " + rcEnumNames(&r)[static_cast<int>(r)]); };
    }

    double now = 0;
    // The clock reads `now` through this, so `now` is declared first and has its value before the
    // services are built.
    AdServices ads{[this] { return now; }};
    std::shared_ptr<InterstitialAd> interstitial;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

}  // namespace rc::test
