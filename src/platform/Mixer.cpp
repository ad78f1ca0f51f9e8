/*
 * Decodes 16-bit WAV data into mono clips and mixes the voices that play them into one stream. The
 * setters only edit a voice's state; fades, playing position and the end of a clip advance in
 * render, one output sample at a time, through Voice::next. Ended voices are swept out by change,
 * not by render. Nothing here locks, so render and the methods that change voices must not run at
 * the same time.
 */
#include "platform/Mixer.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// The most a gain may move per output sample: a fade from 1 to 0 takes about 662 samples, or 15
// ms.
constexpr double fadeStep = 1.0 / (0.015 * Mixer::sampleRate);
constexpr double fullScale = 32767;

// Leaves all but the loudest sums as they are, and rounds those off in place of clipping them.
double limit(double sample)
{
    // The curve leaves the straight part with the same slope and never passes 1, so the result
    // fits 16 bits: a sum of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr double knee = 0.8;
    const double over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(over / (1 - knee)), sample);
}

} // namespace

std::optional<Clip> Clip::fromWav(const QByteArray& bytes)
{
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Clip clip;
    int channels = 0;
    for (qint64 at = 12; at + 8 <= bytes.size();) {
        const QByteArray kind = bytes.mid(at, 4);
        const char* content = bytes.constData() + at + 8;
        // A chunk that claims more than is left is cut to what is there, so a truncated file still
        // yields its samples.
        const qint64 size = std::min<qint64>(qFromLittleEndian<quint32>(content - 4), bytes.size() - at - 8);
        if (kind == "fmt " && size >= 16) {
            const bool pcm16 =
                qFromLittleEndian<quint16>(content) == 1 && qFromLittleEndian<quint16>(content + 14) == 16;
            // Any other format leaves channels at 0, so that its data chunk is passed over.
            channels = pcm16 ? qFromLittleEndian<quint16>(content + 2) : 0;
            clip.sampleRate = qFromLittleEndian<qint32>(content + 4);
        } else if (kind == "data" && channels > 0 && clip.sampleRate > 0) {
            clip.append({content, size}, channels);
            return clip;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 14.
        at += 8 + size + size % 2;
    }
    return std::nullopt;
}

// Averages each frame into one sample: 100 and 201 give 150. A partial frame at the end is
// dropped. The channel count is the divisor and must be at least 1.
void Clip::append(QByteArrayView frames, int channels)
{
    for (qsizetype at = 0; at + 2 * channels <= frames.size(); at += 2 * channels) {
        qint64 sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += qFromLittleEndian<qint16>(frames.data() + at + 2 * channel);
        samples.push_back(static_cast<qint16>(sum / channels));
    }
}

double Mixer::Voice::next()
{
    const std::vector<qint16>& samples = clip->samples;
    const auto at = static_cast<size_t>(position);
    const double following = at + 1 < samples.size() ? samples[at + 1] : loop ? samples.front() : 0;
    // The clamp lands exactly on the target, and isAudible relies on it: a paused or stopped voice
    // falls silent once its gain is exactly 0.
    gain += std::clamp((paused || stopped ? 0 : volume) - gain, -fadeStep, fadeStep);
    const double sample = gain * std::lerp(samples[at], following, position - at) / fullScale;
    // A clip at 22050 Hz moves by 0.5, so every other output sample lies midway between two of its
    // own.
    position += static_cast<double>(clip->sampleRate) / sampleRate;
    if (position >= samples.size()) {
        position = std::fmod(position, samples.size());
        if (!loop) {
            stopped = true;
            gain = 0;
        }
    }
    return sample;
}

void Mixer::change(SoundId id, const auto& edit)
{
    if (const auto found = m_voices.find(id); found != m_voices.end())
        edit(found->second);
    // A stopped voice stays while it fades and goes at a later change of any id. One without a
    // clip goes at once, and a later setClip for it does nothing.
    std::erase_if(m_voices, [](const auto& entry) { return entry.second.stopped && !entry.second.isAudible(); });
}

void Mixer::start(SoundId id, bool loop, double volume)
{
    m_voices[id] = {.loop = loop, .volume = volume, .gain = volume};
}

void Mixer::setClip(SoundId id, std::shared_ptr<const Clip> clip)
{
    if (clip && !clip->samples.empty())
        change(id, [&](Voice& voice) { voice.clip = std::move(clip); });
    else
        stop(id);
}

void Mixer::setVolume(SoundId id, double volume)
{
    change(id, [&](Voice& voice) { voice.volume = volume; });
}

void Mixer::setPaused(SoundId id, bool paused)
{
    change(id, [&](Voice& voice) { voice.paused = paused; });
}

void Mixer::stop(SoundId id)
{
    change(id, [](Voice& voice) { voice.stopped = true; });
}

bool Mixer::isSilent() const
{
    return std::ranges::none_of(m_voices, [](const auto& entry) { return entry.second.isAudible(); });
}

void Mixer::render(std::span<qint16> output)
{
    for (qint16& sample : output) {
        double sum = 0;
        // Asked anew for each sample, since a voice may end within the buffer.
        for (auto& [id, voice] : m_voices)
            sum += voice.isAudible() ? voice.next() : 0;
        sample = static_cast<qint16>(std::lround(limit(sum) * fullScale));
    }
}

} // namespace quorvel
