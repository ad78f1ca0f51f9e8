/*
 * Renders a recipe into samples. Each part is parsed into timed notes, which a voice adds to one
 * shared track that grows as they ring. Then follow, in this order, the optional echo, the fold to
 * loop length or the trimming of the tail, and the scaling to the wanted peak. One random
 * generator with its default seed runs through the parts in turn, so a recipe gives the same sound
 * each time, while a change to an early part can alter the later ones.
 */
#include "synth/Recipe.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel::synth {
namespace {

constexpr int effectRate = 44100;
constexpr int musicRate = 22050;
constexpr double roomTail = 1.2;
constexpr double lastFade = 0.02;
constexpr float silence = 0.004f; // Of the peak.

// "A4" is 440 Hz; "C#5" and "Bb3" are what they look like.
std::optional<double> frequencyOf(const QString& name)
{
    static const QRegularExpression form("^([A-G])([#b]?)([0-9])$");
    const auto match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const int accidental = (match.captured(2) == "#") - (match.captured(2) == "b");
    // The spaces in the string hold the places of the black keys, so the index counts semitones
    // from C. A4 gives 9 + 48 = 57, hence 440 Hz; Bb3 gives 11 - 1 + 36 = 46, about 233 Hz.
    const qsizetype key =
        QString("C D EF G A B").indexOf(match.captured(1)) + accidental + 12 * match.captured(3).toInt();
    return 440 * std::exp2((key - 57) / 12.0);
}

std::optional<std::vector<Note>> notesOf(const Json& part, const Json& recipe, std::minstd_rand& random)
{
    const double step = part["step"].number().value_or(recipe["step"].number().value_or(0.1));
    const double swing = recipe["swing"].number().value_or(0);
    const double at = part["at"].number().value_or(0);
    QString text = part["notes"].text();
    for (const Json& line : part["notes"].items())
        text += u' ' + line.text();
    // Bar signs vanish without leaving a space, so they need spaces around them: "A4|B4" would
    // become the single step "A4B4" and be refused.
    const QStringList steps = text.remove(u'|').split(u' ', Qt::SkipEmptyParts);
    // The loop's length wins over scatter, and scatter over the number of written steps. A loop of
    // 32 repeats 8 steps four times; 12 steps would leave a remainder and are refused.
    const qsizetype count = recipe["loop"].intOr(part["scatter"].intOr(steps.size()));
    if (steps.isEmpty() || (recipe["loop"].isSet() && count % steps.size() != 0)) {
        qCritical() << steps.size() << "steps do not fill the recipe";
        return std::nullopt;
    }

    std::vector<Note> notes;
    for (qsizetype index = 0; index < count; ++index) {
        const bool scattered = part["scatter"].isSet();
        const qsizetype place = (scattered ? random() : index) % steps.size();
        if (steps[place] == "." || steps[place] == "-")
            continue;
        qsizetype held = 1;
        // Past the last step value() gives an empty string, so a hold ends there and does not wrap
        // round. "C4 - - ." is held for 3 steps.
        while (steps.value(place + held) == "-")
            ++held;
        // Scattered notes after the first come late by a random share of a step. Otherwise odd
        // steps wait for the swing: with 0.2 and steps of 0.1 s, index 3 begins 0.32 s after `at`.
        const double delay = scattered ? (index > 0) * chance(random) : index % 2 * swing;
        const double touch = 1 - (scattered ? 0.6 : 0.15) * chance(random);
        for (const QString& name : steps[place].split(u'+')) {
            const auto frequency = frequencyOf(name);
            if (!frequency) {
                qCritical() << "Not a note:" << name;
                return std::nullopt;
            }
            notes.push_back(
                {at + (index + delay) * step, held * step, *frequency, touch * part["gain"].number().value_or(1)});
        }
    }
    return notes;
}

// A few dull echoes of unrelated lengths, smeared into one tail.
void addRoom(Track& track, double amount)
{
    track.samples.resize(track.samples.size() + static_cast<size_t>(roomTail * track.rate));
    std::vector<float> wet(track.samples.size());
    for (const double seconds : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0599}) {
        std::vector<float> line(static_cast<size_t>(seconds * track.rate));
        // Each trip round the line costs this factor, so trips adding up to 1.2 s bring an echo
        // down to a thousandth.
        const auto feedback = static_cast<float>(std::pow(0.001, seconds / roomTail));
        float dulled = 0;
        for (size_t index = 0; index < wet.size(); ++index) {
            float& echo = line[index % line.size()];
            dulled += 0.45f * (echo - dulled);
            wet[index] += dulled;
            echo = track.samples[index] + dulled * feedback;
        }
    }
    for (const double seconds : {0.0050, 0.0017}) {
        std::vector<float> line(static_cast<size_t>(seconds * track.rate));
        for (size_t index = 0; index < wet.size(); ++index) {
            float& echo = line[index % line.size()];
            const float fed = wet[index] + 0.6f * echo;
            wet[index] = std::exchange(echo, fed) - 0.6f * fed;
        }
    }
    for (size_t index = 0; index < wet.size(); ++index)
        track.samples[index] += static_cast<float>(amount / 3) * wet[index];
}

// What rings past the end sounds again at the start, so the loop has no seam.
void foldIntoLoop(Track& track, size_t length)
{
    // The remainder lets a tail longer than the loop wrap more than once. A track shorter than the
    // loop is filled up with silence.
    for (size_t index = length; index < track.samples.size(); ++index)
        track.samples[index % length] += track.samples[index];
    track.samples.resize(length);
}

float peakOf(const Track& track)
{
    float peak = 0;
    for (const float sample : track.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void trimTail(Track& track)
{
    std::vector<float>& samples = track.samples;
    // In an all-zero track the floor is 0 and every sample goes; render then finds a peak of 0 and
    // reports silence.
    for (const float floor = silence * peakOf(track); !samples.empty() && std::abs(samples.back()) <= floor;)
        samples.pop_back();
    const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(lastFade * track.rate));
    for (size_t index = 0; index < fade; ++index)
        samples[samples.size() - 1 - index] *= static_cast<float>(index) / fade;
}

} // namespace

std::optional<Track> render(const Json& recipe, const Json& voices)
{
    const auto loopSteps = recipe["loop"].number();
    Track track{loopSteps ? musicRate : effectRate};
    std::minstd_rand random;
    for (const Json& part : recipe["parts"].items()) {
        const Json voice = voices[part["voice"].text()];
        if (!voice.isObject()) {
            qCritical() << "No such voice:" << part["voice"].text();
            return std::nullopt;
        }
        const auto notes = notesOf(part, recipe, random);
        if (!notes)
            return std::nullopt;
        for (const Voice instrument(voice); const Note& note : *notes)
            instrument.play(note, track, random);
    }
    if (const auto room = recipe["room"].number())
        addRoom(track, *room);
    // The room's tail is already in the track here, so it is folded too. The length uses the
    // recipe's own step, not a part's: 64 steps of 0.1 s at 22050 Hz are 141120 samples.
    if (loopSteps)
        foldIntoLoop(track, std::lround(*loopSteps * recipe["step"].number().value_or(0.1) * track.rate));
    else
        trimTail(track);

    const float peak = peakOf(track);
    if (peak == 0) {
        qCritical() << "The recipe is silent";
        return std::nullopt;
    }
    const auto scale = static_cast<float>(recipe["peak"].number().value_or(0.5)) / peak;
    for (float& sample : track.samples)
        sample *= scale;
    return track;
}

} // namespace quorvel::synth
