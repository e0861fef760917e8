#pragma once
#include <cstdint>

namespace rc {

// The one seeded random source. Whole numbers exclude the upper end; reals include both ends.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    int range(int a, int b);        // [a, b); a when b <= a
    float range(float a, float b);  // [a, b]
    float value() { return range(0.0f, 1.0f); }
    uint64_t next();  // raw 64 bits

  private:
    uint64_t s_[4];
};

}  // namespace rc
