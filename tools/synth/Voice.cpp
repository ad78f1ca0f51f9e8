/*
 * Synthesises single notes into a track that others may already sound in. For each sample, play
 * sums the decaying sine overtones and the filtered noise, shapes them with the envelope and adds
 * the result to what is there. The pitch bend moves overtones and noise together, and ringTime
 * fixes beforehand how many samples are needed.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <numbers>

namespace quorvel::synth {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double decaysToSilence = 6;
constexpr double inaudible = 1e-4;
constexpr double vibratoRate = 5.5;
constexpr double highestShareOfRate = 0.45;

// Rises from 0 to 1 with no corner at either end.
double smooth(double share)
{
    const double x = std::clamp(share, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    double next(double input, double shareOfRate, double focus)
    {
        // The cap keeps the tangent away from half the sample rate, where it would grow without
        // bound.
        const double g = std::tan(std::numbers::pi * std::min(shareOfRate, highestShareOfRate));
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + 1 / focus));
        m_band = 2 * band - m_band;
        m_low += 2 * g * band;
        // A narrow or low band holds less of the noise; this keeps all of them about equally loud.
        return band * 0.5 / std::sqrt(g * focus);
    }

private:
    double m_band = 0;
    double m_low = 0;
};

} // namespace

Voice::Voice(const Json& recipe)
    : m_noiseFocus(recipe["focus"].number().value_or(2)), m_attack(recipe["attack"].number().value_or(0.003)),
      m_release(recipe["release"].number()), m_glide(recipe["glide"].number().value_or(0)),
      m_glideTime(recipe["glideTime"].number().value_or(0.1)), m_vibrato(recipe["vibrato"].number().value_or(0))
{
    const auto overtoneOf = [](const Json& row) {
        return Overtone{row.at(0).number().value_or(1), row.at(1).number().value_or(1), row.at(2).number().value_or(1)};
    };
    // Overtones and the noise share one row form: ratio, gain, decay, each 1 when absent.
    for (const Json& row : recipe["overtones"].items())
        m_overtones.push_back(overtoneOf(row));
    if (recipe["noise"].isSet())
        m_noise = overtoneOf(recipe["noise"]);
}

void Voice::play(const Note& note, Track& track, std::minstd_rand& random) const
{
    const double end = ringTime(note);
    const auto first = static_cast<size_t>(note.start * track.rate);
    const auto count = static_cast<size_t>(end * track.rate);
    // Only ever lengthens, so a short note cannot cut off an earlier one that still rings.
    track.samples.resize(std::max(track.samples.size(), first + count));

    std::vector<std::pair<double, double>> levels; // Of each overtone, and what remains of it after one sample.
    for (const Overtone& overtone : m_overtones)
        levels.emplace_back(overtone.gain, std::exp(-1 / (overtone.decay * track.rate)));
    BandPass filter;
    double phase = 0;
    for (size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / track.rate;
        const double shareOfRate = note.frequency * bend(time) / track.rate;
        double sample = 0;
        for (size_t which = 0; which < levels.size(); ++which) {
            auto& [level, fall] = levels[which];
            const double ratio = m_overtones[which].ratio;
            if (level > inaudible && ratio * shareOfRate < highestShareOfRate)
                sample += level * std::sin(phase * ratio);
            // The level falls even while the overtone is left out for being too high, so it comes
            // back at the right strength if the pitch drops.
            level *= fall;
        }
        if (m_noise) {
            sample += m_noise->gain * std::exp(-time / m_noise->decay) *
                      filter.next(2 * chance(random) - 1, shareOfRate * m_noise->ratio, m_noiseFocus);
        }
        track.samples[first + index] += static_cast<float>(sample * note.gain * envelope(time, note, end));
        // Adding up the phase keeps the wave unbroken while the pitch bends. It is not wrapped at
        // a full turn, since that would make overtones with fractional ratios jump.
        phase += turn * shareOfRate;
    }
}

double Voice::ringTime(const Note& note) const
{
    double slowest = m_noise ? m_noise->decay : 0;
    for (const Overtone& overtone : m_overtones)
        slowest = std::max(slowest, overtone.decay);
    // With an attack of 0.003 s and a slowest decay of 0.5 s a note rings for 3.003 s; a length of
    // 0.2 s and a release of 0.1 s cut that to 0.3 s.
    const double natural = m_attack + slowest * decaysToSilence;
    return m_release ? std::min(natural, note.length + *m_release) : natural;
}

double Voice::envelope(double time, const Note& note, double end) const
{
    // The fade starts where the note's length ends. A note that rings out by itself fades over its
    // last sixth.
    const double fade = m_release && note.length < end ? end - note.length : end / decaysToSilence;
    return smooth(time / m_attack) * smooth((end - time) / fade);
}

double Voice::bend(double time) const
{
    if (m_glide == 0 && m_vibrato == 0)
        return 1;
    // After `m_glideTime` about 63% of the glide is done: of 12 semitones, some 7.6.
    const double semitones =
        m_glide * (1 - std::exp(-time / m_glideTime)) + m_vibrato * std::sin(turn * vibratoRate * time);
    return std::exp2(semitones / 12);
}

} // namespace quorvel::synth
