// Plays music and effects by name, as far as the player's two switches allow.
#pragma once

#include "platform/Audio.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace quorvel {

class GameDataUtil;
class Resources;

// A name that no file answers to is a defect, reported once.
class SoundManager {
public:
    SoundManager(Audio& audio, const Resources& resources, const GameDataUtil& gameData);

    // The switches, as "Music" and "Sound" were saved at start. Whoever changes one saves it too.
    bool isPlay;
    bool IsSound;

    void playMusic(const QString& name, bool loop = true);
    // Stops the music and releases it, whatever the switches.
    void stopBackgroundMusic() { m_audio.releaseMusic(); }
    // Stops the music, which stays loaded to start again at once.
    void stopMusicStillLoaded() { m_audio.stopMusic(); }
    void pauseMusic() { m_audio.setMusicPaused(true); }
    void resumeMusic();

    // Nothing when effects are off.
    std::optional<SoundId> playSound(const QString& name, bool loop = false);
    void stopSound(std::optional<SoundId> id);
    void preloadSound(const QStringList& names);
    // Every piece of music of the list below.
    void preloadMusic();

    static QString getPath(const QString& name) { return "sound/" + name + ".mp3"; }

private:
    std::optional<QString> find(const QString& name);

    // The music to preload: none yet.
    static inline const QStringList preloadedMusic{};

    Audio& m_audio;
    const Resources& m_resources;
    QSet<QString> m_reported;
};

} // namespace quorvel
