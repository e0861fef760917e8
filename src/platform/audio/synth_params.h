#pragma once
// Parameters of synthesized sounds, as content/sounds/NAME.json writes them. A clip is a few layers
// mixed together; a music loop is tracks of notes, each played by an instrument made of layers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };
enum class SweepCurve { Exponential, Linear };

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds down to the sustain level
    float sustain = 0.7f;   // level held until release
    float release = 0.05f;  // seconds to silence
};

struct FilterParams {
    FilterType type = FilterType::None;
    float cutoff = 8000;     // Hz at the start
    float cutoffEnd = -1;    // Hz at the end; < 0: no sweep
    float resonance = 0.7f;  // Q
};

struct Layer {
    Wave wave = Wave::Sine;
    float frequency = 440;    // Hz; for noise, how often a new value is drawn
    float frequencyEnd = -1;  // < 0: no pitch sweep
    float sweepTime = -1;     // seconds the sweep takes; < 0: the whole layer
    SweepCurve curve = SweepCurve::Exponential;
    float duty = 0.5f;  // square waves
    float volume = 1;
    float start = 0;         // seconds after the clip (or note) starts
    float duration = -1;     // seconds including the release; < 0: to the end of the clip
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    uint32_t seed = 1;       // noise
    Envelope envelope;
    FilterParams filter;
};

// How much each play of a clip may differ, so a hit repeated ten times does not sound stamped out.
struct Variation {
    float pitch = 0;   // semitones either way
    float volume = 0;  // dB either way
};

struct ClipParams {
    float duration = -1;            // < 0: the longest layer
    float volume = 0.8f;            // peak after normalising, when no loudness is given
    std::optional<float> loudness;  // LUFS of its loudest 400 ms: normalise by this instead
    float drive = 0;                // > 0: soft saturation, rounding off peaks (a hit's crunch)
    Variation vary;
    std::vector<Layer> layers;
};

// One note of a track. In an instrument, a layer's frequency is relative to A4 = 440 Hz, so a layer
// at 880 Hz sounds an octave above the note; a note at 440 Hz ("x") plays the layers as written.
struct Note {
    float beat = 0;
    float length = 1;  // beats held; the release rings after
    float frequency = 440;
};

struct Track {
    std::vector<Layer> instrument;
    float volume = 1;
    float step = 0.25f;  // beats per pattern token
    float patternBeats = 0;
    std::vector<Note> notes;  // one pass of the pattern; repeated to fill the loop
};

struct MusicParams {
    float tempo = 120;              // beats per minute
    float beats = 0;                // loop length; 0: the longest track
    float volume = 0.6f;            // peak after normalising, when no loudness is given
    std::optional<float> loudness;  // integrated LUFS: normalise by this instead
    std::vector<Track> tracks;
};

// Thrown by the parsers; the loader turns it into "file: path: message".
struct SoundParamError {
    std::string jsonPath;
    std::string message;
};

}  // namespace rc
