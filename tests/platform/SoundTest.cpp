/*
 * Checks the mixer's output sample by sample, then the reading of WAV data and the packaged sounds
 * themselves. Mixer tests start voices with play() and draw the result with render(), which moves
 * the voices on, so each call continues where the last one stopped.
 */
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "support/Testing.h"

#include <QDirIterator>

namespace quorvel {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// The largest jump between neighbours, which is heard as a click when too big. Fewer than two
// samples give 0.
int largestStep(std::span<const qint16> samples)
{
    int largest = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
    return largest;
}

struct MixerTest : ::testing::Test {
    void play(int id, std::vector<qint16> samples, bool loop, int rate = Mixer::sampleRate)
    {
        // The voice is started before it has a clip, so the mixer must accept the two in this
        // order.
        mixer.start(SoundId{id}, loop, 1);
        mixer.setClip(SoundId{id}, std::make_shared<Clip>(Clip{rate, std::move(samples)}));
    }

    std::vector<qint16> render(size_t count)
    {
        std::vector<qint16> output(count);
        mixer.render(output);
        return output;
    }

    Mixer mixer;
};

TEST_F(MixerTest, SumsItsVoicesEachAtItsOwnRate)
{
    play(1, {100, 300}, true, Mixer::sampleRate / 2);
    play(2, {1, 2}, false);
    // The first clip runs at half the rate, so a value midway is put between its samples, also
    // where it loops: 100, 200, 300, 200, 100, 200. The second adds 1 and 2 and ends.
    EXPECT_THAT(render(6), ElementsAre(101, 202, 300, 200, 100, 200));
}

TEST_F(MixerTest, PausesAndStopsWithoutAClickAndNeverWrapsAround)
{
    play(1, {20000}, true);
    mixer.setPaused(SoundId{1}, true);
    // Falling from 20000 in steps below 50 takes over 400 samples, so the pause must fade.
    EXPECT_LT(largestStep(render(1000)), 50);
    EXPECT_TRUE(mixer.isSilent());
    mixer.setPaused(SoundId{1}, false);
    EXPECT_EQ(render(1000).back(), 20000);

    play(2, {30000, 30000}, false);
    // The sum of 50000 does not fit 16 bits. Wrapped around it would be -15536, so the mixer has
    // to limit it.
    EXPECT_THAT(render(2), Each(::testing::Gt(30000)));
    mixer.stop(SoundId{1});
    EXPECT_GT(render(1000).front(), 19000);
    EXPECT_TRUE(mixer.isSilent());
}

TEST(Clip, SurvivesAFileCutAnywhere)
{
    const QByteArray wav = files::read(":/res/sound/sound_hall_click.wav").value();
    // The first 44 bytes are the header. Any shorter piece gives no clip; from there on a cut,
    // even in the middle of a sample, still gives one.
    for (qsizetype size = 0; size < 50; ++size)
        EXPECT_EQ(Clip::fromWav(wav.left(size)).has_value(), size >= 44) << size;
}

TEST(PackagedSounds, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds)
{
    int count = 0;
    for (QDirIterator file(":/res/sound", QDir::Files, QDirIterator::Subdirectories); file.hasNext(); ++count) {
        const QString path = file.next();
        SCOPED_TRACE(path.toStdString());
        const std::vector<qint16> samples = Clip::fromWav(*files::read(path)).value().samples;
        const auto [low, high] = std::minmax_element(samples.data(), samples.data() + samples.size());
        // The lowest sample is negated as an int, so even -32768 has a valid opposite.
        EXPECT_THAT(std::max<int>(-*low, *high), ::testing::AllOf(::testing::Gt(6000), ::testing::Lt(25000)));
        if (path.contains("music", Qt::CaseInsensitive)) {
            // Music may start and end away from zero, but the jump from its last sample to its
            // first must not exceed the steps found near its ends.
            const int around =
                std::max(largestStep(std::span(samples).last(500)), largestStep(std::span(samples).first(500)));
            EXPECT_LE(std::abs(samples.front() - samples.back()), around);
        } else {
            EXPECT_THAT((std::array{samples.front(), samples.back()}), Each(0));
        }
    }
    // With no files found, the loop would pass without checking anything.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace quorvel
