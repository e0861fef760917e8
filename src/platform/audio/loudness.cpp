#include "platform/audio/loudness.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"

namespace rc {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFs = kSampleRate;
constexpr size_t kWindow = static_cast<size_t>(0.4 * kFs);
constexpr size_t kHop = static_cast<size_t>(0.1 * kFs);

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K curve, designed for our sample rate from their analogue prototypes (as
// libebur128 does, so readings match the usual meters).
Biquad highShelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(kPi * f0 / kFs), vh = std::pow(10.0, gainDb / 20),
           vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(kPi * f0 / kFs), a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Running sums of the K-weighted square, so any window's energy is one subtraction.
std::vector<double> weightedEnergy(const std::vector<float>& samples) {
    Biquad shelf = highShelf(), pass = highPass();
    std::vector<double> sum(samples.size() + 1, 0.0);
    for (size_t i = 0; i < samples.size(); ++i) {
        double v = pass.process(shelf.process(samples[i]));
        sum[i + 1] = sum[i] + v * v;
    }
    return sum;
}

double toLufs(double meanSquare) {
    return meanSquare > 1e-12 ? -0.691 + 10 * std::log10(meanSquare) : static_cast<double>(kSilentLufs);
}

// Mean squares of 400 ms windows every `hop` samples; a clip shorter than a window is one window
// padded with silence.
std::vector<double> windowMeans(const std::vector<float>& samples, size_t hop) {
    auto sum = weightedEnergy(samples);
    size_t n = samples.size(), last = n > kWindow ? n - kWindow : 0;
    std::vector<double> out;
    for (size_t at = 0; at <= last; at += hop)
        out.push_back((sum[std::min(at + kWindow, n)] - sum[at]) / static_cast<double>(kWindow));
    return out;
}

}  // namespace

float momentaryMaxLufs(const std::vector<float>& samples) {
    // A finer hop than the integrated meter's, so a short hit is not split between two windows.
    auto means = windowMeans(samples, kHop / 10);
    return static_cast<float>(toLufs(*std::max_element(means.begin(), means.end())));
}

float integratedLufs(const std::vector<float>& samples) {
    auto blocks = windowMeans(samples, kHop);
    auto gatedMean = [&](double gate) {
        double total = 0;
        size_t count = 0;
        for (double b : blocks)
            if (toLufs(b) > gate) total += b, ++count;
        return count ? total / static_cast<double>(count) : 0.0;
    };
    double ungated = gatedMean(-70);
    if (ungated <= 0) return kSilentLufs;
    return static_cast<float>(toLufs(gatedMean(toLufs(ungated) - 10)));
}

}  // namespace rc
