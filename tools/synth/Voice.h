// An instrument: a few decaying overtones and a band of noise under one envelope.
#pragma once

#include "base/Json.h"

#include <random>

namespace quorvel::synth {

// Times are in seconds throughout.
struct Track {
    int rate = 0;
    std::vector<float> samples;
};

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
    double gain = 1;
};

class Voice {
public:
    explicit Voice(const Json& recipe);

    // Lengthens the track as far as the note rings.
    void play(const Note& note, Track& track, std::minstd_rand& random) const;

private:
    // Its pitch is a multiple of the note's; it falls to a third in `decay`.
    struct Overtone {
        double ratio;
        double gain;
        double decay;
    };

    double ringTime(const Note& note) const;
    double envelope(double time, const Note& note, double end) const;
    double bend(double time) const;

    std::vector<Overtone> m_overtones;
    std::optional<Overtone> m_noise;
    double m_noiseFocus;
    double m_attack;
    std::optional<double> m_release; // Without one, a note rings out whatever its length.
    double m_glide;                  // Semitones that the pitch moves, most of them within `m_glideTime`.
    double m_glideTime;
    double m_vibrato; // Semitones.
};

// Between 0 and 1, and the same on every standard library.
inline double chance(std::minstd_rand& random)
{
    return static_cast<double>(random()) / std::minstd_rand::max();
}

} // namespace quorvel::synth
