// Sums the sounds that are playing into one stream of samples.
#pragma once

#include "platform/Audio.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

// A decoded sound, in mono.
struct Clip {
    int sampleRate = 0;
    std::vector<qint16> samples;

    // Nothing unless the bytes are a WAV file of 16-bit samples.
    static std::optional<Clip> fromWav(const QByteArray& bytes);
    // Adds frames of interleaved little-endian 16-bit samples.
    void append(QByteArrayView frames, int channels);
};

// A voice fades over a few milliseconds when it is stopped, paused or turned down, so none of these clicks.
class Mixer {
public:
    static constexpr int sampleRate = 44100;

    // A voice without a clip is silent and keeps its place until `setClip` gives it one.
    void start(SoundId id, bool loop, double volume);
    void setClip(SoundId id, std::shared_ptr<const Clip> clip);
    void setVolume(SoundId id, double volume);
    void setPaused(SoundId id, bool paused);
    void stop(SoundId id);

    bool isSilent() const;
    void render(std::span<qint16> output);

private:
    struct Voice {
        bool loop = false;
        double volume = 1;
        double gain = 1; // Follows the volume, or 0 when paused or stopped.
        bool paused = false;
        bool stopped = false;
        double position = 0;
        std::shared_ptr<const Clip> clip;

        bool isAudible() const { return clip && (gain > 0 || !(paused || stopped)); }
        double next();
    };

    void change(SoundId id, const auto& edit);

    std::map<SoundId, Voice> m_voices;
};

} // namespace quorvel
