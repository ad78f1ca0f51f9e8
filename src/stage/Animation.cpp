/*
 * Plays table entries as nodes whose "frame" property runs from 0 to 100. Animation::make loads
 * the entry's kind and stores the entry's name on the node, which is how later calls find their
 * movements again. Both playOnce and loop go through begin, which stops the running movement, sets
 * the new one's properties and hands back a tween for the frame. Movements share one tag, so stop
 * and isPlaying work without knowing which is running. Particles needs no table: it computes each
 * flight up front from a seeded generator.
 */
#include "stage/Animation.h"

#include "stage/Action.h"
#include "stage/Widgets.h"
#include "stage/quick/Backstage.h"
#include "stage/quick/NodeState.h"

#include <QJsonObject>

#include <random>

namespace quorvel {
namespace {

constexpr int playTag = -101;
constexpr double lastFrame = 100;
constexpr Millis defaultLength = 1s;

// Everything in an entry that does not steer the playing is a property of the kind.
QVariantMap propertiesOf(const Json& entry, const Gallery& gallery)
{
    QVariantMap properties = entry.value().toObject().toVariantMap();
    for (const char* steering : {"kind", "movements", "ms", "loop"})
        properties.remove(steering);
    // The table may name a theme colour, so the text is turned into a colour before it reaches the
    // node.
    if (properties.contains("color"))
        properties["color"] = gallery.color(properties["color"].toString());
    return properties;
}

Json movementOf(const Animation& animation, const QString& movement)
{
    if (!animation)
        return {};
    return animation.state()->backstage.animation(animation.get("animation").toString())["movements"][movement];
}

// Does its work at once, while the action is still being composed; only the tween is left for
// later. A movement that is missing sets no properties and gets the default length, so a callback
// that follows it still comes after one second.
Action begin(const Animation& animation, const QString& movement)
{
    const Json entry = movementOf(animation, movement);
    if (!entry.isObject())
        qCritical() << "Missing movement" << movement << "of" << animation.get("animation").toString();
    animation.stop();
    const QVariantMap properties = propertiesOf(entry, animation.stage()->gallery());
    for (auto property = properties.begin(); property != properties.end(); ++property)
        animation.set(property.key().toLatin1(), property.value());
    animation.set("movement", movement);
    animation.set("frame", 0);
    // A share of 0.25 shows frame 25. The last call passes even while hidden, so the node rests on
    // frame 100 when it is shown again.
    return tween(animation.lengthOf(movement), [animation](double share) {
        // A hidden loop must not cause frames.
        if (share == 1 || animation.isShown())
            animation.state()->item.setProperty("frame", share * lastFrame);
    });
}

} // namespace

Animation Animation::make(Stage& stage, const QString& name)
{
    const Json entry = stage.backstage().animation(name);
    if (!entry.isObject())
        qCritical() << "Missing animation" << name;
    QVariantMap properties = propertiesOf(entry, stage.gallery());
    properties["animation"] = properties["objectName"] = name;
    const Animation animation(stage.load(entry["kind"].text("Motion"), properties).state());
    animation.setPosition(0, 0);
    return animation;
}

bool Animation::exists(Stage& stage, const QString& name)
{
    return stage.backstage().animation(name).isObject();
}

void Animation::preload(Stage& stage, const QString& name)
{
    stage.preload(stage.backstage().animation(name)["kind"].text("Motion"));
}

void Animation::play(const QString& movement) const
{
    if (movementOf(*this, movement)["loop"].isSet())
        loop(movement);
    else
        playOnce(movement);
}

void Animation::playOnce(const QString& movement, Callback completed) const
{
    if (*this)
        run(sequence(begin(*this, movement), call(std::move(completed))), playTag);
}

void Animation::playOnceAndRemove(const QString& movement, Callback completed) const
{
    // The node is removed before the callback runs, so the callback must not count on it.
    playOnce(movement, [animation = *this, completed = std::move(completed)] {
        animation.remove();
        if (completed)
            completed();
    });
}

void Animation::loop(const QString& movement) const
{
    // begin runs once here, so each round repeats only the tween and does not set the properties
    // again.
    if (*this)
        run(repeatForever(begin(*this, movement)), playTag);
}

void Animation::stop() const
{
    stopActions(playTag);
}

bool Animation::isPlaying() const
{
    return hasActions(playTag);
}

Millis Animation::lengthOf(const QString& movement) const
{
    return Millis(movementOf(*this, movement)["ms"].integerOr(defaultLength.count()));
}

Particles Particles::make(Stage& stage, const ParticleBurst& burst)
{
    const Particles cloud(Node::make(stage).state());
    std::minstd_rand random(burst.seed);
    const auto around = [&](double middle, double reach) {
        return std::uniform_real_distribution(middle - reach, middle + reach)(random);
    };
    const double life = std::chrono::duration<double>(burst.life).count();
    for (int index = 0; index < burst.count; ++index) {
        const Picture particle = cloud.add<Picture>(burst.picture);
        particle.setSize(particle.size().scaled(burst.size, burst.size, Qt::KeepAspectRatio));
        particle.hide();
        const double angle = qDegreesToRadians(around(burst.direction, burst.spread));
        // The factor lies between 0.5 and 1, so a speed of 260 gives 130 to 260 points a second.
        const Point velocity = Point(std::cos(angle), std::sin(angle)) * burst.speed * around(0.75, 0.25);
        const auto fly = [=, gravity = burst.gravity, spin = around(0, 360)](double share) {
            const double time = share * life;
            particle.setPosition(velocity * time + Point(0, gravity * time * time / 2));
            particle.setRotation(spin * time);
            // Opaque for the first two thirds of the life, then fading evenly: at a share of 0.8
            // the opacity is 153.
            particle.setOpacity(qRound(255 * std::min(1.0, 3 * (1 - share))));
        };
        // With 24 particles over 400 ms, number 6 leaves after 100 ms. Each stays hidden until its
        // turn.
        particle.run(sequence(delay(burst.emission * index / burst.count), appear(), tween(burst.life, fly)));
    }
    // The last particle leaves before the emission is over, so by this time each has finished its
    // flight.
    cloud.run(sequence(delay(burst.emission + burst.life), removeSelf()));
    return cloud;
}

} // namespace quorvel
