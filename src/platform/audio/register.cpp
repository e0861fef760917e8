/*
 * Registers the audio source component and the sound asset loader, whose clips pass through the
 * registry as untyped shared pointers that still keep them alive.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

namespace rc {

void registerAudioClasses(ClassRegistry& r) {
    r.add<AudioSource>();
    r.addAssetKind(AudioClip::kAssetKind,
                   [](const std::string& contentDir, const std::string& name, std::string& error) {
                       return std::static_pointer_cast<const void>(loadAudioClip(contentDir, name, error));
                   });
}

}  // namespace rc
