/*
 * Turns a sound's name into a file path and hands it to the audio backend when the matching switch
 * allows. Playing and preloading share one lookup, which also remembers the names already reported
 * missing. The saved switches are read once, at construction; after that the two public fields
 * decide.
 */
#include "core/SoundManager.h"

#include "core/GameDataUtil.h"
#include "platform/Resources.h"

#include <QDebug>

namespace quorvel {
namespace {

constexpr double musicVolume = 0.4;
// The saved value is inverted: 1 means off, so a saved 0 leaves the switch on.
constexpr int savedAsOff = 1;

} // namespace

SoundManager::SoundManager(Audio& audio, const Resources& resources, const GameDataUtil& gameData)
    : isPlay(gameData.getGameData<int>("Music") != savedAsOff),
      IsSound(gameData.getGameData<int>("Sound") != savedAsOff), m_audio(audio), m_resources(resources)
{}

void SoundManager::playMusic(const QString& name, bool loop)
{
    if (const auto path = isPlay ? find(name) : std::nullopt) {
        m_audio.setMusicVolume(musicVolume);
        m_audio.playMusic(*path, loop);
    }
}

void SoundManager::resumeMusic()
{
    if (isPlay)
        m_audio.setMusicPaused(false);
}

std::optional<SoundId> SoundManager::playSound(const QString& name, bool loop)
{
    const auto path = IsSound ? find(name) : std::nullopt;
    return path ? std::optional(m_audio.playEffect(*path, loop)) : std::nullopt;
}

void SoundManager::stopSound(std::optional<SoundId> id)
{
    if (IsSound && id)
        m_audio.stopEffect(*id);
}

void SoundManager::preloadSound(const QStringList& names)
{
    // Neither switch is asked here, so sounds are loaded even while they may not be played.
    for (const QString& name : names) {
        if (const auto path = find(name))
            m_audio.preloadEffect(*path);
    }
}

void SoundManager::preloadMusic()
{
    // Music is read as effects are, by its path.
    preloadSound(preloadedMusic);
}

std::optional<QString> SoundManager::find(const QString& name)
{
    // The .mp3 that getPath adds does not bind the search, which takes ogg and wav too.
    const auto path = m_resources.findByStem(getPath(name), {"mp3", "ogg", "wav"});
    if (!path && !m_reported.contains(name)) {
        m_reported.insert(name);
        qCritical() << "Missing sound:" << name;
    }
    return path;
}

} // namespace quorvel
