// Plays one piece of background music and any number of effects, each given by the path of its file.
#pragma once

#include <QString>

#include <memory>

namespace quorvel {

enum class SoundId : qint64 {};

class Audio {
public:
    virtual ~Audio() = default;

    // Replaces the music that is playing.
    virtual void playMusic(const QString& path, bool loop) = 0;
    // Stops the music; its decoded file stays, to start again at once.
    virtual void stopMusic() = 0;
    // Stops the music and forgets its decoded file.
    virtual void releaseMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(double volume) = 0;

    virtual SoundId playEffect(const QString& path, bool loop) = 0;
    // An effect that has ended is ignored.
    virtual void stopEffect(SoundId id) = 0;
    virtual void preloadEffect(const QString& path) = 0;

    // Forgets the decoded files, since an update may have replaced them.
    virtual void purge() = 0;
};

// The system's default output, opened on a thread of its own at the first sound. With no output, sound is skipped.
std::unique_ptr<Audio> makeSystemAudio();
// The media back end that makeSystemAudio() wants, chosen in the environment; it sets nothing once chosen.
void chooseMediaBackend();

} // namespace quorvel
