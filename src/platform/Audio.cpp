#include "platform/Audio.h"

#include "base/Types.h"
#include "platform/Files.h"
#include "platform/Mixer.h"

#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QHash>
#include <QMediaDevices>
#include <QResource>
#include <QThread>
#include <QTimer>

#include <sys/mman.h>
#include <unistd.h>

namespace quorvel {
namespace {

// A sound in the program's resources is read once, into its clip: the pages of the file that held it need not stay
// in the process's memory, where a track of music would hold 1.5 MB for as long as the game runs.
void releaseResourcePages(const QString& path)
{
    if (!path.startsWith(u':'))
        return;
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || !resource.data())
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto begin = (quintptr(resource.data()) + page - 1) / page * page;
    const auto end = (quintptr(resource.data()) + quintptr(resource.size())) / page * page;
    // Only whole pages of the sound's own bytes, which nothing writes: read again, they come back from the file.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

constexpr Millis latency = 60ms;
constexpr Millis feedPeriod = 10ms;
// The output stays open this long after the last sound, so that the next one starts at once.
constexpr Millis lingering = 3s;

QAudioFormat mixerFormat()
{
    QAudioFormat format;
    format.setSampleRate(Mixer::sampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Lives on the audio thread. It is paced by the sound card, not by the game's Clock.
class Output final : public QObject {
public:
    Output()
    {
        m_feeder.setInterval(feedPeriod);
        m_feeder.setTimerType(Qt::PreciseTimer);
        connect(&m_feeder, &QTimer::timeout, this, &Output::feed);
    }

    Mixer mixer;

    void play(SoundId id, const QString& path, bool loop, double volume)
    {
        if (!wake())
            return;
        mixer.start(id, loop, volume);
        load(path, [this, id](const SharedClip& clip) {
            mixer.setClip(id, clip);
            wake();
        });
    }

    void preload(const QString& path)
    {
        load(path, [](const SharedClip&) {});
    }

    void purge() { m_clips.clear(); }
    // A clip still playing lives on until the mixer lets go of it.
    void forget(const QString& path) { m_clips.remove(path); }

    bool wake()
    {
        m_silentFor = 0ms;
        if (m_stream)
            return true;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        m_sink = std::make_unique<QAudioSink>(device, mixerFormat());
        m_sink->setBufferSize(mixerFormat().bytesForDuration(std::chrono::microseconds(latency).count()));
        m_stream = m_sink->start();
        if (m_stream)
            m_feeder.start();
        return m_stream != nullptr;
    }

private:
    using SharedClip = std::shared_ptr<const Clip>;
    using OnClip = std::function<void(const SharedClip&)>;

    void feed()
    {
        m_silentFor = mixer.isSilent() ? m_silentFor + feedPeriod : 0ms;
        if (m_silentFor > lingering || m_sink->state() == QAudio::StoppedState) {
            m_feeder.stop();
            m_stream = nullptr;
            m_sink.reset();
            return;
        }
        std::vector<qint16> samples(std::max<qsizetype>(m_sink->bytesFree(), 0) / sizeof(qint16));
        if (samples.empty())
            return;
        mixer.render(samples);
        m_stream->write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(qint16));
    }

    void load(const QString& path, const OnClip& done)
    {
        if (m_clips.contains(path))
            return done(m_clips[path]);
        QByteArray bytes = files::read(path).value_or(QByteArray());
        // Its own copy, whatever the resource's reader handed over, before the pages it came from go.
        bytes.detach();
        releaseResourcePages(path);
        const OnClip keep = [this, path, done](const SharedClip& clip) {
            if (!clip)
                qInfo() << "Cannot decode the sound" << path;
            done(m_clips[path] = clip);
        };
        if (auto clip = Clip::fromWav(bytes))
            keep(std::make_shared<Clip>(std::move(*clip)));
        else
            decode(bytes, keep);
    }

    // Compressed sounds come only with updates, so the codecs are loaded only then.
    void decode(const QByteArray& bytes, const OnClip& done)
    {
        auto* decoder = new QAudioDecoder(this);
        auto* source = new QBuffer(decoder);
        source->setData(bytes);
        source->open(QIODevice::ReadOnly);
        const auto clip = std::make_shared<Clip>(Clip{.sampleRate = Mixer::sampleRate});
        const auto finish = [this, decoder, clip, done] {
            decoder->disconnect(this);
            decoder->deleteLater();
            done(clip->samples.empty() ? nullptr : clip);
        };
        connect(decoder, &QAudioDecoder::bufferReady, this, [decoder, clip] {
            const QAudioBuffer buffer = decoder->read();
            clip->append({buffer.constData<char>(), buffer.byteCount()}, std::max(buffer.format().channelCount(), 1));
        });
        connect(decoder, &QAudioDecoder::finished, this, finish);
        connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, finish);
        if (!decoder->isSupported())
            return finish();
        decoder->setAudioFormat(mixerFormat());
        decoder->setSourceDevice(source);
        decoder->start();
    }

    QHash<QString, SharedClip> m_clips;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    QTimer m_feeder{this};
    Millis m_silentFor{0};
};

class SystemAudio final : public Audio {
public:
    ~SystemAudio() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    void playMusic(const QString& path, bool loop) override
    {
        stopMusic();
        m_musicPath = path;
        m_music = play(path, loop, m_musicVolume);
    }

    void stopMusic() override { stopEffect(m_music); }

    void releaseMusic() override
    {
        stopMusic();
        if (!m_musicPath.isEmpty())
            post([path = std::exchange(m_musicPath, {})](Output& output) { output.forget(path); });
    }

    void setMusicPaused(bool paused) override
    {
        post([id = m_music, paused](Output& output) {
            output.mixer.setPaused(id, paused);
            if (!output.mixer.isSilent())
                output.wake();
        });
    }

    void setMusicVolume(double volume) override
    {
        m_musicVolume = volume;
        post([id = m_music, volume](Output& output) { output.mixer.setVolume(id, volume); });
    }

    SoundId playEffect(const QString& path, bool loop) override { return play(path, loop, 1); }

    void stopEffect(SoundId id) override
    {
        post([id](Output& output) { output.mixer.stop(id); });
    }

    void preloadEffect(const QString& path) override
    {
        startThread();
        post([path](Output& output) { output.preload(path); });
    }

    void purge() override
    {
        post([](Output& output) { output.purge(); });
    }

private:
    SoundId play(const QString& path, bool loop, double volume)
    {
        const SoundId id{++m_started};
        startThread();
        post([=](Output& output) { output.play(id, path, loop, volume); });
        return id;
    }

    void startThread()
    {
        if (m_output)
            return;
        m_output = new Output;
        m_output->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_output, &QObject::deleteLater);
        m_thread.start();
    }

    void post(std::function<void(Output&)> command)
    {
        if (m_output)
            QMetaObject::invokeMethod(m_output,
                                      [output = m_output, command = std::move(command)] { command(*output); });
    }

    QThread m_thread;
    Output* m_output = nullptr;
    qint64 m_started = 0;
    SoundId m_music{};
    QString m_musicPath;
    double m_musicVolume = 1;
};

} // namespace

void chooseMediaBackend()
{
    // Qt's other back end decodes nothing unless a set of plug-ins happens to be installed.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::unique_ptr<Audio> makeSystemAudio()
{
    chooseMediaBackend();
    return std::make_unique<SystemAudio>();
}

} // namespace quorvel
