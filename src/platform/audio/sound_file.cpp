/*
 * Turns the parsed JSON of a sound into parameter structs, checking it strictly on the way.
 * parseSoundFile picks music or clip, and the readers below it descend through tracks, instruments
 * and layers, passing along the JSON path of the value at hand. The first bad value throws a
 * SoundParamError with that path, so no half-read result gets out. A key left out keeps the
 * default already in its struct, which is why some readers set defaults just before reading.
 */
#include "platform/audio/sound_file.h"

#include <spdlog/fmt/fmt.h>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rc {

namespace {

using nlohmann::json;

// Does not return, so the readers can use a value right after its check. An empty path means the
// whole document.
[[noreturn]] void fail(const std::string& path, std::string message) {
    throw SoundParamError{path.empty() ? "(root)" : path, std::move(message)};
}

// Builds paths such as "layers[2].filter.cutoff"; keys at the root get no leading dot.
std::string child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}
std::string index(const std::string& path, size_t i) { return fmt::format("{}[{}]", path, i); }

void requireObject(const json& j, const std::string& path) {
    if (!j.is_object()) fail(path, "expected an object");
}

// Every key must be one we know: a misspelt "atack" would otherwise be a silent default.
void checkKeys(const json& j, const std::string& path, std::initializer_list<std::string_view> known) {
    // key() works only on an object, so the type check has to come first: requireObject in the
    // nested readers, parseSoundFile for the root.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (auto k : known) ok = ok || it.key() == k;
        if (!ok) fail(child(path, it.key()), "unknown key");
    }
}

// Leaves `out` untouched when the key is absent, so the caller's value is the default. A number in
// quotes or a boolean is refused, not converted.
void readNumber(const json& j, const std::string& path, std::string_view key, float& out, float lo,
                float hi) {
    auto it = j.find(key);
    if (it == j.end()) return;
    std::string p = child(path, key);
    if (!it->is_number()) fail(p, "expected a number");
    // The range is tested in double, before narrowing, so a huge value is reported instead of
    // overflowing the float.
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) fail(p, fmt::format("{} is outside {} .. {}", v, lo, hi));
    out = static_cast<float>(v);
}

template <class E>
void readEnum(const json& j, const std::string& path, std::string_view key, E& out,
              std::initializer_list<std::pair<const char*, E>> names) {
    auto it = j.find(key);
    if (it == j.end()) return;
    std::string p = child(path, key);
    std::string list;
    // The list of names grows during the search and is complete only when nothing matched, which
    // is when the message needs it. A value that is not a string ends there too.
    for (auto& [n, e] : names) {
        if (it->is_string() && it->get<std::string>() == n) {
            out = e;
            return;
        }
        list += list.empty() ? n : std::string(", ") + n;
    }
    fail(p, fmt::format("expected one of {}", list));
}

Envelope readEnvelope(const json& j, const std::string& path) {
    requireObject(j, path);
    checkKeys(j, path, {"attack", "decay", "sustain", "release"});
    Envelope e;
    readNumber(j, path, "attack", e.attack, 0, 30);
    readNumber(j, path, "decay", e.decay, 0, 30);
    readNumber(j, path, "sustain", e.sustain, 0, 1);
    readNumber(j, path, "release", e.release, 0, 30);
    return e;
}

FilterParams readFilter(const json& j, const std::string& path) {
    requireObject(j, path);
    checkKeys(j, path, {"type", "cutoff", "cutoffEnd", "resonance"});
    FilterParams f;
    // A filter object without a type is a low-pass; the type is set here because naming a filter
    // at all means one is wanted.
    f.type = FilterType::LowPass;
    readEnum(j, path, "type", f.type,
             {{"lowpass", FilterType::LowPass},
              {"highpass", FilterType::HighPass},
              {"bandpass", FilterType::BandPass}});
    readNumber(j, path, "cutoff", f.cutoff, 10, 22050);
    readNumber(j, path, "cutoffEnd", f.cutoffEnd, 10, 22050);
    readNumber(j, path, "resonance", f.resonance, 0.1f, 20);
    return f;
}

Layer readLayer(const json& j, const std::string& path, size_t layerIndex) {
    requireObject(j, path);
    checkKeys(j, path,
              {"wave", "frequency", "frequencyEnd", "sweepTime", "curve", "duty", "volume", "start",
               "duration", "vibratoRate", "vibratoDepth", "seed", "envelope", "filter"});
    Layer l;
    // Layers 0 and 1 get seeds 1 and 2, so two noise layers in one list do not share a default
    // seed.
    l.seed = static_cast<uint32_t>(layerIndex + 1);
    // The wave has to be read before the frequency, since noise changes the frequency's default.
    readEnum(j, path, "wave", l.wave,
             {{"sine", Wave::Sine},
              {"square", Wave::Square},
              {"saw", Wave::Saw},
              {"triangle", Wave::Triangle},
              {"noise", Wave::Noise}});
    // Plain noise draws a new value every sample unless a rate is given.
    if (l.wave == Wave::Noise) l.frequency = 44100;
    readNumber(j, path, "frequency", l.frequency, 1, 44100);
    readNumber(j, path, "frequencyEnd", l.frequencyEnd, 1, 44100);
    readNumber(j, path, "sweepTime", l.sweepTime, 0.001f, 60);
    readEnum(j, path, "curve", l.curve, {{"exp", SweepCurve::Exponential}, {"linear", SweepCurve::Linear}});
    readNumber(j, path, "duty", l.duty, 0.05f, 0.95f);
    readNumber(j, path, "volume", l.volume, 0, 10);
    readNumber(j, path, "start", l.start, 0, 60);
    readNumber(j, path, "duration", l.duration, 0.001f, 60);
    readNumber(j, path, "vibratoRate", l.vibratoRate, 0, 50);
    readNumber(j, path, "vibratoDepth", l.vibratoDepth, 0, 12);
    // The seed passes through a float, which holds whole numbers exactly up to the limit of a
    // million; a fraction is cut off, 7.9 becoming 7.
    float seed = static_cast<float>(l.seed);
    readNumber(j, path, "seed", seed, 0, 1e6f);
    l.seed = static_cast<uint32_t>(seed);
    if (auto it = j.find("envelope"); it != j.end()) l.envelope = readEnvelope(*it, child(path, "envelope"));
    if (auto it = j.find("filter"); it != j.end()) l.filter = readFilter(*it, child(path, "filter"));
    return l;
}

// The list is required and may not be empty, for a clip and for an instrument alike. The element's
// place goes both into the error path and into its default seed.
std::vector<Layer> readLayers(const json& j, const std::string& path) {
    auto it = j.find("layers");
    std::string p = child(path, "layers");
    if (it == j.end()) fail(p, "missing (a list of layers)");
    if (!it->is_array() || it->empty()) fail(p, "expected a non-empty list of layers");
    std::vector<Layer> out;
    for (size_t i = 0; i < it->size(); ++i) out.push_back(readLayer((*it)[i], index(p, i), i));
    return out;
}

// A loudness target in LUFS, when the file gives one.
std::optional<float> readLoudness(const json& j) {
    // Absent is kept apart from 0, which is itself a valid target.
    if (!j.contains("loudness")) return std::nullopt;
    float v = 0;
    readNumber(j, "", "loudness", v, -60, 0);
    return v;
}

// AudioDevice::play reads these as semitones and decibels, so a play strays at most 2 semitones
// and 6 dB either way.
Variation readVariation(const json& j, const std::string& path) {
    requireObject(j, path);
    checkKeys(j, path, {"pitch", "volume"});
    Variation v;
    readNumber(j, path, "pitch", v.pitch, 0, 2);
    readNumber(j, path, "volume", v.volume, 0, 6);
    return v;
}

ClipParams readClip(const json& j) {
    checkKeys(j, "", {"duration", "volume", "loudness", "drive", "vary", "layers"});
    ClipParams c;
    readNumber(j, "", "duration", c.duration, 0.001f, 60);
    readNumber(j, "", "volume", c.volume, 0, 1);
    c.loudness = readLoudness(j);
    readNumber(j, "", "drive", c.drive, 0, 10);
    if (auto it = j.find("vary"); it != j.end()) c.vary = readVariation(*it, "vary");
    c.layers = readLayers(j, "");
    // readNumber accepts no negative duration, so a negative one means the key was not given. Then
    // each layer must bring its own, or the clip would have no known length.
    if (c.duration < 0)
        for (size_t i = 0; i < c.layers.size(); ++i)
            if (c.layers[i].duration < 0) fail(index("layers", i), "needs a duration (or give the clip one)");
    return c;
}

// Pattern tokens: a note ("C4", "F#3", chords "C4+E4+G4"), "x" for the instrument's own pitch,
// "." for a rest, "-" to hold the previous note one step longer. "|" separates bars for the eye.
std::vector<Note> readPattern(const std::string& text, float step, const std::string& path, float& beats) {
    // With a step of 0.5, "C4 - . E4+G4" gives C4 at beat 0 with length 1, a rest, then E4 and G4
    // together at beat 1.5; four slots make 2 beats.
    std::vector<Note> notes;
    std::vector<size_t> sounding;  // notes started by the previous token, for "-"
    std::istringstream in(text);
    std::string token;
    int slot = 0;
    while (in >> token) {
        // A bar line takes no slot and leaves `sounding` alone, so a note can be held across it.
        if (token == "|") continue;
        float beat = static_cast<float>(slot) * step;
        if (token == ".") {
            sounding.clear();
        } else if (token == "-") {
            if (sounding.empty()) fail(path, fmt::format("token {}: '-' holds nothing", slot + 1));
            // `sounding` stays filled, so several dashes in a row keep lengthening the same notes,
            // and a held chord grows as a whole.
            for (size_t n : sounding) notes[n].length += step;
        } else {
            sounding.clear();
            size_t from = 0;
            // The `<=` lets a trailing plus through as one more, empty name: "C4+" is then refused
            // by noteFrequency instead of passing as C4.
            while (from <= token.size()) {
                size_t plus = token.find('+', from);
                std::string name =
                    token.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                auto f = name == "x" ? std::optional<float>(440.0f) : noteFrequency(name);
                if (!f)
                    fail(path,
                         fmt::format("token {}: '{}' is not a note (like C4, F#3, Bb2, x)", slot + 1, name));
                sounding.push_back(notes.size());
                notes.push_back({beat, step, *f});
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
        ++slot;
    }
    // Blank text or bar lines alone fail here; rests alone pass and give a silent pattern with a
    // length.
    if (slot == 0) fail(path, "empty pattern");
    beats = static_cast<float>(slot) * step;
    return notes;
}

Track readTrack(const json& j, const std::string& path) {
    requireObject(j, path);
    checkKeys(j, path, {"instrument", "volume", "step", "pattern"});
    Track t;
    readNumber(j, path, "volume", t.volume, 0, 10);
    // The step has to be known before the pattern is read, as it sets each note's place and
    // length.
    readNumber(j, path, "step", t.step, 1.0f / 64, 64);
    auto inst = j.find("instrument");
    std::string ip = child(path, "instrument");
    if (inst == j.end()) fail(ip, "missing");
    requireObject(*inst, ip);
    checkKeys(*inst, ip, {"layers"});
    // Layers here may leave out their duration; only readClip insists on one.
    t.instrument = readLayers(*inst, ip);
    auto pat = j.find("pattern");
    std::string pp = child(path, "pattern");
    if (pat == j.end()) fail(pp, "missing");
    if (!pat->is_string()) fail(pp, "expected a string of notes");
    t.notes = readPattern(pat->get<std::string>(), t.step, pp, t.patternBeats);
    return t;
}

MusicParams readMusic(const json& j) {
    checkKeys(j, "", {"tempo", "beats", "volume", "loudness", "tracks"});
    MusicParams m;
    readNumber(j, "", "tempo", m.tempo, 20, 400);
    readNumber(j, "", "beats", m.beats, 0, 1024);
    readNumber(j, "", "volume", m.volume, 0, 1);
    m.loudness = readLoudness(j);
    // Indexing a const object needs the key to exist; parseSoundFile comes here only when it does.
    const json& tracks = j["tracks"];
    if (!tracks.is_array() || tracks.empty()) fail("tracks", "expected a non-empty list of tracks");
    for (size_t i = 0; i < tracks.size(); ++i) m.tracks.push_back(readTrack(tracks[i], index("tracks", i)));
    // Without a positive beat count the longest pattern sets the loop: patterns of 12 and 16 beats
    // give 16.
    if (m.beats <= 0)
        for (auto& t : m.tracks) m.beats = std::max(m.beats, t.patternBeats);
    // Beats become seconds through the tempo: at 120 a minute, 120 beats last 60 s and pass, 121
    // last 60.5 s and fail.
    if (m.beats * 60 / m.tempo > 60) fail("beats", "the loop is longer than 60 seconds");
    return m;
}

}  // namespace

std::optional<float> noteFrequency(std::string_view name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semi = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semi += 1, ++i;
    else if (name[i] == 'b')
        semi -= 1, ++i;
    // Exactly one octave digit must remain. The length is tested first, so "C#" is refused before
    // the character after its end is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
    // MIDI numbering, where A4 is 69 and 440 Hz: Bb2 is (2 + 1) * 12 + 10 = 46, about 116.5 Hz.
    // Accidentals may cross the octave, so Cb4 is 59, the same as B3.
    int midi = (name[i] - '0' + 1) * 12 + semi;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SoundFile parseSoundFile(const json& root) {
    if (!root.is_object()) fail("", "expected an object");
    SoundFile f;
    // The "tracks" key alone decides the kind; a file that also has "layers" is then refused by
    // readMusic as having an unknown key.
    f.isMusic = root.contains("tracks");
    if (f.isMusic)
        f.music = readMusic(root);
    else
        f.clip = readClip(root);
    return f;
}

}  // namespace rc
