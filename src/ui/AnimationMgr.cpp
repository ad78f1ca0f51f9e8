/*
 * Cuts sprite sheets into named frames, gathers frames into animations and plays them on nodes. A
 * sheet must be loaded before its frames are gathered, because `getAnimation` finds them by asking
 * the stage's gallery. Animations stored under a name in `m_animations` are played through
 * `getAnimate`, while `runAnimation` gathers its frames afresh and stores nothing. `runLoading`
 * uses the same sheets for the waiting layer that it puts over a host.
 */
#include "ui/AnimationMgr.h"

#include "base/Fill.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "stage/Stage.h"
#include "stage/Widgets.h"

#include <QDebug>
#include <QPainter>

namespace quorvel {
namespace {

constexpr const char* loadingLayerName = "loadingLayer";
constexpr int loadingZOrder = 1000;
constexpr int spinnerFrames = 24;

// Paints the whole texture, moved and scaled so that only the frame falls inside the clip. A frame
// of 40 by 20 at (100, 50), painted at 80 by 40, is scaled by 2 and shifted by (-100, -50) in
// texture units. The clip is set first, while the units are still those of the target.
Art frameOf(const Art& texture, const QRectF& frame, const QString& name)
{
    return {.key = texture.key + u':' + name,
            .naturalSize = frame.size(),
            .paint = [texture, frame](QPainter& painter, Size size) {
                painter.setClipRect(QRectF({}, size));
                painter.scale(size.width() / frame.width(), size.height() / frame.height());
                painter.translate(-frame.topLeft());
                texture.paint(painter, texture.naturalSize);
            }};
}

Picture addPiece(const Node& parent, const QString& picture, Point anchor, Point position)
{
    const auto piece = parent.add<Picture>(picture);
    piece.setAnchor(anchor);
    piece.setPosition(position);
    // Above the dice, which is added without a depth of its own.
    piece.setZOrder(2);
    return piece;
}

void addSpinner(const Node& layer, const QStringList& frames)
{
    const Point middle = layer.centre();
    const auto dice = layer.add<Picture>(frames.first());
    dice.setPosition(middle);
    // Half way through the second this shows index 12. The modulo brings a progress of 1, which
    // would be index 24, back to 0.
    dice.run(repeatForever(tween(1s, [dice, frames](double progress) {
        dice.setPicture(frames[int(progress * spinnerFrames) % spinnerFrames]);
    })));
    addPiece(layer, "z_ld_szg_2.png", anchor::bottom, middle - Point(0, 40));
    // Flipped about its own middle, so its top edge stays on the screen's centre.
    const auto reflection = addPiece(layer, "z_ld_szg_2.png", anchor::centre, middle);
    reflection.setY(middle.y() - reflection.height() / 2);
    reflection.setScale(1, -1);
    const auto ring = addPiece(layer, "z_ld_szg_1.png", anchor::centre, middle);
    ring.setName("sz_wg");
    ring.run(repeatForever(rotateBy(1s, 360)));
}

} // namespace

// Spreads the frames evenly over one tween that lasts the delay times their number. The outer
// lambda notes the picture that the node has, so that `restore` can bring it back.
Action animate(const FrameAnimation& animation)
{
    return tweenFrom(animation.delay * animation.frames.size(), [animation](const Node& node) -> Progression {
        const Picture picture(node.state());
        return [animation, picture, name = picture.picture(), before = picture.art()](double progress) {
            // With 4 frames, a progress of 0.6 gives 2.4 and so index 2; a progress of 1 gives 4,
            // which is held to the last index, 3.
            const qsizetype count = animation.frames.size();
            // Tested before the count, so that an animation without frames restores the picture
            // too. A picture with no name is restored from its art.
            if (progress >= 1 && animation.restore)
                name.isEmpty() ? picture.setArt(before) : picture.setPicture(name);
            else if (count > 0)
                picture.setPicture(animation.frames[std::clamp<qsizetype>(progress * count, 0, count - 1)]);
        };
    });
}

// Numbers run from 1 without padding: prefix "a" and count 3 give a1.png, a2.png and a3.png.
// `getAnimation` instead counts from 00.
Action createAnimate(const QString& prefix, int count, Millis delay, int loops)
{
    FrameAnimation animation{.delay = delay};
    for (int number = 1; number <= count; ++number)
        animation.frames.append(fill("%s%d.png", prefix, number));
    return repeat(loops, animate(animation));
}

Node AnimationMgr::runLoading(const QString& text, const Node& host, bool close)
{
    // The old layer goes in every case, so a host has one at most, and closing needs nothing
    // beyond this loop.
    for (const Node& child : host.children()) {
        if (child.name() == loadingLayerName)
            child.remove();
    }
    if (close || !host)
        return {};

    const auto layer = Sheet::make(m_stage, QColor::fromRgbF(0, 0, 0, 0.7F), m_stage.visibleSize());
    layer.setName(loadingLayerName);
    host.addChild(layer, loadingZOrder);
    layer.setAnchor(anchor::bottomLeft);
    layer.setPosition(0, 0);
    layer.setTouchEnabled(true);

    loadAnimationFromFile("wait_sz_dh.plist");
    QStringList frames;
    // Listed from 24 down to 1, so the spinner plays the numbered pictures backwards.
    for (int number = spinnerFrames; number >= 1; --number)
        frames.append(fill("z_ld_sz_%d.png", number));
    // If a single frame is missing, spinner and text are both left out, but the dark layer still
    // covers the host and is returned.
    if (std::ranges::all_of(frames, [this](const QString& frame) { return m_stage.gallery().has(frame); })) {
        addSpinner(layer, frames);
        layer.add<Label>(text, 30, Qt::white).setPosition(layer.centre() - Point(0, 100));
    }
    return layer;
}

void AnimationMgr::loadAnimationFromFile(const QString& sheet, const QString& texture)
{
    // A sheet that is not found is read as empty text, which does not parse, so it ends in the
    // same message as a broken one.
    const auto path = m_resources.findByStem("sheets/" + sheet, {"json"});
    const auto description = Json::parse(files::read(path.value_or("")).value_or(""));
    if (!description) {
        qCritical() << "Missing sheet" << sheet;
        return;
    }
    // A texture named by the caller takes the place of the one that the sheet names.
    const Art whole = m_stage.gallery().art(texture.isEmpty() ? (*description)["texture"].text() : texture);
    for (const auto& [name, box] : (*description)["frames"].members()) {
        // The box holds x, y, width and height. A missing number counts as 0, and a frame without
        // width or height is not valid and is skipped.
        const QRectF frame(box.at(0).intOr(0), box.at(1).intOr(0), box.at(2).intOr(0), box.at(3).intOr(0));
        if (whole.paint && frame.isValid())
            m_stage.gallery().defineFrame(name, frameOf(whole, frame, name));
    }
}

// Collects prefix00.png, prefix01.png and so on up to the first number that the gallery lacks, so
// frames after a gap are not found. The count so far is also the next number. The result is empty
// when 00 is missing.
FrameAnimation AnimationMgr::getAnimation(const QString& prefix, Millis delay) const
{
    FrameAnimation animation{.delay = delay};
    for (;;) {
        const QString frame = prefix + asText(animation.frames.size()).rightJustified(2, u'0') + ".png";
        if (!m_stage.gallery().has(frame))
            return animation;
        animation.frames.append(frame);
    }
}

void AnimationMgr::loadAnimationFromFrame(const QString& prefix, const QString& name, Millis delay)
{
    m_animations[name] = getAnimation(prefix, delay);
}

void AnimationMgr::loadAnimation(const QString& sheet, const QString& texture, const QString& prefix,
                                 const QString& name, Millis delay)
{
    // The sheet comes first: the frames must be in the gallery before they can be gathered.
    loadAnimationFromFile(sheet, texture);
    loadAnimationFromFrame(prefix, name, delay);
}

Node AnimationMgr::runAnimation(const QString& prefix, Millis delay) const
{
    const FrameAnimation animation = getAnimation(prefix, delay);
    const auto sprite = Picture::make(m_stage, animation.frames.value(0));
    // Without frames, or with a delay of 0 or less, the sprite is a still picture.
    if (!animation.frames.isEmpty() && delay > 0ms)
        sprite.run(repeatForever(animate(animation)));
    return sprite;
}

// With `resetParam` the new delay and restore are written into the stored animation, so later
// plays of that name use them too. Actions made earlier keep their own copy and do not change.
std::optional<Action> AnimationMgr::getAnimate(const AnimationParam& param)
{
    const auto animation = m_animations.find(param.name);
    if (animation == m_animations.end())
        return std::nullopt;
    if (param.resetParam) {
        animation->delay = param.delay;
        animation->restore = param.restore;
    }
    return animate(*animation);
}

// When the name is not stored nothing runs, `then` included.
void AnimationMgr::playAnimation(const Node& node, const AnimationParam& param, const std::optional<Action>& then)
{
    if (const auto action = getAnimate(param))
        node.run(then ? sequence(*action, *then) : *action);
}

// With `alongside`, both run together and the node is removed once the longer one ends. Without it
// the node stays.
void AnimationMgr::playAnimation_1(const Node& node, const AnimationParam& param,
                                   const std::optional<Action>& alongside)
{
    if (const auto action = getAnimate(param))
        node.run(alongside ? sequence(spawn(*action, *alongside), removeSelf()) : *action);
}

} // namespace quorvel
