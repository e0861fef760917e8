#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace rc {

Limiter::Limiter(float ceiling, float releaseSeconds, float sampleRate)
    : ceiling_(ceiling), release_(std::exp(-1.0f / (releaseSeconds * sampleRate))) {
    need_.fill(1);
    lowest_.fill(1);
}

// The least need over the last kLookahead inputs, averaged over as many: the average reaches a
// peak's need exactly when that peak comes out of the delay, and glides there on the way.
float Limiter::process(float x) {
    float out = delay_[(at_ + 1) % kLookahead];
    delay_[at_] = x;
    need_[at_] = std::fabs(x) > ceiling_ ? ceiling_ / std::fabs(x) : 1.0f;
    float lowest = *std::min_element(need_.begin(), need_.end());
    lowestSum_ += lowest - lowest_[at_];
    lowest_[at_] = lowest;
    at_ = (at_ + 1) % kLookahead;

    float target = std::min(static_cast<float>(lowestSum_ / kLookahead), 1.0f);
    gain_ = target < gain_ ? target : target + (gain_ - target) * release_;
    return out * gain_;
}

}  // namespace rc
