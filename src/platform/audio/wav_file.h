#pragma once
// Writes a clip as a mono 16-bit WAV file, for listening to content outside the game.
#include <string>

#include "platform/audio/audio_clip.h"

namespace rc {

bool writeWav(const AudioClip& clip, const std::string& path, std::string& error);

}  // namespace rc
