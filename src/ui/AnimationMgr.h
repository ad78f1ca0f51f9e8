// Frame-by-frame animations kept under a name, and the full-screen loading layer with a text.
#pragma once

#include "stage/Action.h"

#include <QHash>
#include <QStringList>

namespace quorvel {

class Resources;

struct FrameAnimation {
    QStringList frames;   // Picture names.
    Millis delay = 1s;    // For each frame.
    bool restore = false; // At the end the picture shows again what it showed before.
};

// Plays the frames once on a Picture.
Action animate(const FrameAnimation& animation);
// Of the pictures prefix + "1.png" up to prefix + count + ".png".
Action createAnimate(const QString& prefix, int count, Millis delay = 100ms, int loops = 999999);

struct AnimationParam {
    QString name;
    bool resetParam = true; // The two values below are written into the kept animation, for later players too.
    bool restore = true;
    Millis delay = 0ms;
};

class AnimationMgr {
public:
    AnimationMgr(Stage& stage, const Resources& resources) : m_stage(stage), m_resources(resources) {}

    // Removes the host's loading layer and, unless closing, shows and returns a new one. It has no time-out.
    Node runLoading(const QString& text, const Node& host, bool close = false);

    // Makes the frames of a sheet known as pictures. The sheet is a JSON file of that stem under res/sheets:
    // {"texture": picture, "frames": {name: [x, y, width, height]}}, measured from the texture's top left.
    void loadAnimationFromFile(const QString& sheet, const QString& texture = {});
    // The frames prefix + "00.png", "01.png"... up to the first that is missing.
    FrameAnimation getAnimation(const QString& prefix, Millis delay = 1s) const;
    void loadAnimationFromFrame(const QString& prefix, const QString& name, Millis delay = 1s);
    void loadAnimation(const QString& sheet, const QString& texture, const QString& prefix, const QString& name,
                       Millis delay = 1s);
    // A picture that plays the frames for ever, not yet added anywhere.
    Node runAnimation(const QString& prefix, Millis delay) const;
    void removeCachedAnimation(const QString& name) { m_animations.remove(name); }

    static AnimationParam getAnimationParam() { return {}; }
    // All three do nothing for a name that is not kept.
    std::optional<Action> getAnimate(const AnimationParam& param);
    void playAnimation(const Node& node, const AnimationParam& param, const std::optional<Action>& then = {});
    // With an action alongside, the node is removed when both have ended.
    void playAnimation_1(const Node& node, const AnimationParam& param, const std::optional<Action>& alongside = {});

private:
    Stage& m_stage;
    const Resources& m_resources;
    QHash<QString, FrameAnimation> m_animations;
};

} // namespace quorvel
