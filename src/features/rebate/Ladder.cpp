/*
 * Decodes the reply into a sorted list of stages, then works out how far the profit has come and
 * where the markers and the fill stand. geometryOf builds on progressOf, and both go through the
 * stages by position, so they depend on the order that decode gives them. Nothing is kept between
 * calls.
 */
#include "features/rebate/Ladder.h"

#include "routes/Read.h"

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

constexpr double shortTrack = 830;
constexpr int longLadder = 4;
constexpr double firstStep = 140;
constexpr double step = 230;
constexpr double laterOffset = 150;

// A profit or a stage's condition, which a loss makes negative: within the most chips either way, so that the
// differences and sums of the ladder stay within 64 bits.
Chips profitOf(const Json& value)
{
    return std::clamp<Chips>(value.integerOr(0), -mostChips, mostChips);
}

} // namespace

std::optional<RebateConf> RebateConf::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    RebateConf conf{.profit = profitOf(data["profit"]),
                    .countdown = std::max<qint64>(data["countdown"].integerOr(0), 0)};
    for (const Json& stage : data["config"].items()) {
        if (!stage.isObject())
            continue;
        conf.config.push_back(
            {.unikey =
                 intIn(stage["unikey"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0),
             .condition = profitOf(stage["condition"]),
             .award = stage["award"].integerOr(0),
             .received = stage["received"].isSet() && stage["received"].intOr(1) != 0});
    }
    // Stages with an equal unikey, such as several that fell back to 0, keep the order of the
    // reply.
    std::ranges::stable_sort(conf.config, {}, &RebateStage::unikey);
    return conf;
}

LadderProgress progressOf(const RebateConf& conf)
{
    const int n = int(conf.config.size());
    LadderProgress progress;
    for (int index = 0; index < n; ++index) {
        // The last stage that is met counts, even past one that is not: conditions 100, 500 and
        // 300 with a profit of 300 give reached 3.
        if (conf.config[index].condition <= conf.profit)
            progress.reached = index + 1;
    }
    const int k = progress.reached;
    if (n == 0 || k == n) {
        progress.fraction = n == 0 ? 0 : 1;
        return progress;
    }
    // With conditions 100, 300 and 600 and a profit of 400, two stages are reached, done is 100,
    // need is 200 and the fraction is a third.
    progress.done = k == 0 ? conf.profit : conf.profit - conf.config[k - 1].condition;
    progress.need = conf.config[k].condition - conf.profit;
    const Chips whole = progress.done + progress.need;
    // A stage that asks for nothing more than the last, or a loss, leaves this stage's share empty.
    progress.fraction = whole > 0 ? std::clamp(double(progress.done) / double(whole), 0.0, 1.0) : 0;
    return progress;
}

LadderGeometry geometryOf(const RebateConf& conf)
{
    const int n = int(conf.config.size());
    LadderGeometry geometry;
    if (n == 0)
        return geometry;
    const LadderProgress progress = progressOf(conf);
    const int k = progress.reached;
    const double f = progress.fraction;
    // A short ladder shares out a fixed track evenly: two stages stand at 415 and 830, and with
    // one reached and half of the next made, the fill is 0.75.
    if (n < longLadder) {
        geometry.track = shortTrack;
        for (int i = 1; i <= n; ++i)
            geometry.markers.push_back(shortTrack * i / n);
        geometry.filled = k == n ? 1 : (k + f) / n;
    } else {
        // A long ladder grows by 230 a stage: four give a track of 830. With two reached and half
        // of the third made, the fill is 485 of 830.
        geometry.track = firstStep + step * (n - 1);
        for (int i = 1; i <= n; ++i)
            geometry.markers.push_back(i == 1 ? firstStep : laterOffset + step * (i - 1));
        geometry.filled = k == n  ? 1
                          : k > 0 ? (firstStep + step * (k - 1) + step * f) / geometry.track
                                  : firstStep * f / geometry.track;
    }
    // Without a profit the track stays empty, even when a stage with a condition of zero or less
    // counts as reached.
    if (conf.profit <= 0)
        geometry.filled = 0;
    geometry.filled = std::clamp(geometry.filled, 0.0, 1.0);
    return geometry;
}

QString countdownText(qint64 secondsLeft, const QString& dayWord)
{
    const qint64 left = std::max<qint64>(secondsLeft, 0);
    // 90061 seconds with the day word " day" give "1 day 01:01:01"; any space before the word has
    // to come with the word itself.
    return QString("%1%2 %3:%4:%5")
        .arg(left / 86'400)
        .arg(dayWord)
        .arg(left % 86'400 / 3'600, 2, 10, QChar('0'))
        .arg(left % 3'600 / 60, 2, 10, QChar('0'))
        .arg(left % 60, 2, 10, QChar('0'));
}

} // namespace quorvel
