// A device that touches nothing outside its writable directory, and that tells a test what was asked of it.
#pragma once

#include "platform/Device.h"
#include "platform/SimulatedShell.h"

#include <QTemporaryDir>

#include <algorithm>

namespace quorvel {

// Sounds are known here by name: "bairen/bairen_bgMusic".
class RecordedAudio final : public Audio {
public:
    QStringList effects;            // Every effect played, in order.
    QMap<SoundId, QString> looping; // The looping effects that have not been stopped.
    QStringList stopped;
    QString music;        // Empty when none plays.
    QStringList released; // The music stopped and released, in order.
    bool musicLoops = false;
    bool musicPaused = false;
    double musicVolume = 1;

    void playMusic(const QString& path, bool loop) override
    {
        music = nameOf(path);
        musicLoops = loop;
        musicPaused = false;
    }

    void stopMusic() override { music.clear(); }
    void releaseMusic() override
    {
        if (!music.isEmpty())
            released.append(music);
        music.clear();
    }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setMusicVolume(double volume) override { musicVolume = volume; }

    SoundId playEffect(const QString& path, bool loop) override
    {
        const SoundId id{m_started.size() + 1};
        effects.append(m_started[id] = nameOf(path));
        if (loop)
            looping[id] = nameOf(path);
        return id;
    }

    void stopEffect(SoundId id) override
    {
        looping.remove(id);
        stopped.append(m_started.value(id));
    }

    // What has been played, but for the effects that still loop: long runs would keep it all.
    void forget()
    {
        effects.clear();
        stopped.clear();
        for (auto started = m_started.begin(); started != m_started.end();)
            started = looping.contains(started.key()) ? std::next(started) : m_started.erase(started);
    }

    void preloadEffect(const QString&) override {}
    void purge() override {}

private:
    static QString nameOf(const QString& path) { return Resources::stemOf(path.section("/sound/", -1)); }

    QMap<SoundId, QString> m_started;
};

// Answers as the simulated shell does until a test offers a method of its own.
class ScriptedShell final : public SimulatedShell {
public:
    using SimulatedShell::SimulatedShell;

    std::vector<NativeCall> calls;
    std::optional<NetType> network = NetType::WiFi;

    NativeResult call(const NativeCall& call) override
    {
        calls.push_back(call);
        return SimulatedShell::call(call);
    }

    std::optional<NetType> netType() const override { return network; }

    // The method returns this and never calls back; the test can, through `calls`.
    void script(const QString& method, const NativeResult& result = {.ok = true})
    {
        offer(method, [result](const NativeCall&) { return result; });
    }

    int count(const QString& method) const { return std::ranges::count(calls, method, &NativeCall::method); }
};

struct TemporaryHome {
    QTemporaryDir temporaryHome;

    Deployment housed(Deployment deployment) const
    {
        if (deployment.home.isEmpty())
            deployment.home = temporaryHome.path();
        return deployment;
    }
};

// A deployment without a home gets a temporary one. For a second start, pass the first device's deployment.
struct TestDevice : private TemporaryHome, Device {
    explicit TestDevice(Clock& clock, const Deployment& deployment = {})
        : Device(
              clock, housed(deployment),
              {.audio = std::make_unique<RecordedAudio>(), .makeShell = [&clock](Settings&, Credentials& credentials) {
                   return std::make_unique<ScriptedShell>(clock, credentials);
               }})
    {}

    RecordedAudio& speaker = static_cast<RecordedAudio&>(audio);
    ScriptedShell& phone = static_cast<ScriptedShell&>(shell);
};

} // namespace quorvel
