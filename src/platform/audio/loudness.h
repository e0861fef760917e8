#pragma once
// Loudness as listeners hear it: K-weighted (the ear's broadcast curve) mean square in LUFS. Effects
// are measured by their loudest 400 ms window (short clips count as padded with silence, so a short
// click reads quieter than a held tone of the same level); music loops by gated integrated loudness.
#include <cstddef>
#include <vector>

namespace rc {

constexpr float kSilentLufs = -120;

// The loudest 400 ms window, in LUFS; kSilentLufs for silence.
float momentaryMaxLufs(const std::vector<float>& samples);
// Integrated loudness of a programme (absolute gate -70 LUFS, relative gate -10 LU).
float integratedLufs(const std::vector<float>& samples);

}  // namespace rc
