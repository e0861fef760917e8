#pragma once
// A look-ahead peak limiter: the gain starts easing down a moment before a peak arrives, so the sum
// of many sounds stays under the ceiling without clipping and without the gain jumping, and it lets
// go slowly afterwards. Costs `kLookahead` samples of latency.
#include <array>
#include <cstddef>

namespace rc {

class Limiter {
  public:
    static constexpr size_t kLookahead = 64;  // 1.5 ms at 44.1 kHz

    Limiter(float ceiling, float releaseSeconds, float sampleRate);
    float process(float x);  // returns the sample from kLookahead - 1 samples ago, limited

  private:
    float ceiling_, release_;
    std::array<float, kLookahead> delay_{};   // the input, for output later
    std::array<float, kLookahead> need_{};    // the gain each input needs
    std::array<float, kLookahead> lowest_{};  // the least of the needs over the look-ahead
    double lowestSum_ = kLookahead;           // double: it is kept by adding and taking away, for hours
    size_t at_ = 0;
    float gain_ = 1;
};

}  // namespace rc
