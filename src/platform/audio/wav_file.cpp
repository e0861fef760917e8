/*
 * Writes a fixed 44-byte header and then the samples, one value at a time. put16 and put32 emit
 * the lowest byte first, as WAV requires, whatever the byte order of the machine.
 */
#include "platform/audio/wav_file.h"

#include <cstdint>
#include <fstream>

namespace rc {

namespace {
void put32(std::ofstream& out, uint32_t v) {
    char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}
}  // namespace

bool writeWav(const AudioClip& clip, const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot write";
        return false;
    }
    uint32_t bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header, plus the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, AudioClip::kSampleRate);
    put32(out, AudioClip::kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (int16_t s : clip.samples) put16(out, static_cast<uint16_t>(s));
    if (!out) {
        error = path + ": write failed";
        return false;
    }
    return true;
}

}  // namespace rc
