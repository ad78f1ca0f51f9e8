/*
 * Hangs notices on the running scene or a given node and ends them by an action, by the clock or
 * by a call that removes them. The spinners share one picture that turns once every 600 ms, and
 * are found again by tag or by the handle that RequestSpinner keeps. RequestSpinner handles one
 * request at a time: each start first ends the last, and each end, timed out or not, runs the
 * onRemoved given at the start.
 */
#include "ui/kit/Notices.h"

#include "stage/Action.h"
#include "stage/Animation.h"
#include "stage/Stage.h"
#include "ui/Builders.h"
#include "ui/Rain.h"
#include "ui/Shades.h"
#include "ui/kit/Nodes.h"

namespace quorvel {
namespace {

constexpr int noticeZOrder = 1000;
constexpr int circleTag = 10;
constexpr int tipTimerTag = 1;

Node addSpinner(const Node& parent)
{
    const auto spinner = parent.add<Picture>("comm/comm_req.png");
    spinner.setPosition(parent.centre());
    spinner.run(repeatForever(rotateBy(600ms, 360)));
    return spinner;
}

} // namespace

void toastTop(Stage& stage, const QString& text)
{
    const Node scene = stage.runningScene().node();
    const double scale = stage.fit().scaleSlector();
    const auto banner = scene.add<Picture>("top_toast.png");
    banner.setAnchor(anchor::top);
    banner.setPosition(scene.width() / 2, scene.height());
    banner.setScale(scale);
    banner.setZOrder(noticeZOrder);
    // The banner's own scale carries the text with it.
    banner.add<Label>(text, 30, QColor(255, 217, 56)).setPosition(412, 48.5);
    banner.run(sequence(delay(4s), removeSelf()));
}

void Toast(const QString& text, const Node& parent)
{
    if (!parent)
        return;
    const auto label = parent.add<Label>(text, 28, QColor(255, 0, 0));
    label.setPosition(centreOf(parent.stage()->visibleSize()));
    parent.stage()->clock().after(label, 2500ms, [label] { label.remove(); });
}

MinTip::MinTip(Stage& stage, const Config& config) : View(stage), m_delay(config.delay)
{
    const auto text = add<Label>(config.des, 25, COLOR_C3B_LABEL_YELLOW);
    if (text.width() > config.maxWidth)
        text.setWrapWidth(config.maxWidth);
    setAnchor(anchor::centre);
    // Measured after wrapping: a text of 200 x 30 gets a bubble of 230 x 60, with 15 on each side.
    setSize(text.size() + Size(30, 30));
    text.setPosition(centre());
    const auto bubble = add<NineSlice>("cr_gbtn_1.png", size(), QRectF(10, 10, 20, 20));
    bubble.setPosition(centre());
    bubble.setZOrder(-1);
    onTap([this] { showTs(false); });
    hide();
}

void MinTip::showTs(bool shown)
{
    // A call during a move is dropped, not queued; settle ends that state as the last step of
    // either move.
    if (std::exchange(m_moving, true))
        return;
    // Otherwise the timer of an earlier showing could hide this one too soon.
    stopActions(tipTimerTag);
    const Action settle = call([this] { m_moving = false; });
    if (!shown) {
        run(sequence(scaleTo(100ms, 0.1), vanish(), settle));
        return;
    }
    show();
    setScale(0.1);
    run(sequence(ease(QEasingCurve::OutQuad, scaleTo(100ms, 1)), settle));
    // Counted from the end of the pop, so a delay of 2 s hides the bubble 2.1 s after the call.
    if (m_delay)
        after(
            100ms + *m_delay, [this] { hide(); }, tipTimerTag);
}

Weak<MinTip> showMinTs(Stage& stage, const MinTip::Config& config)
{
    return View::create<MinTip>(stage, config);
}

void onLoading(Stage& stage, bool close)
{
    const Weak<Scene> scene = stage.runningScene();
    if (!scene)
        return;
    const Node host = scene->layout() ? scene->layout() : scene.node();
    // The old cover goes first in both cases, so repeated calls leave one.
    host.findIfAny("signInLoading").remove();
    if (close)
        return;

    // The blocking sheet, the animation and the text all hang on this named node, so one removal
    // clears them.
    const Node holder = host.add<Node>();
    holder.setName("signInLoading");
    holder.setZOrder(noticeZOrder);
    addBlockingLayer(holder, QColor(0, 0, 0, shades::dimmed), 0);
    const auto animation = holder.add<Animation>("fla_hw_loading_taiyu");
    animation.setPosition(900, 370);
    animation.loop("biaoqian_hw_loading_taiyu");
    holder.add<Picture>("login/login_img_text.png").setPosition(880, 280);
}

void addFullScreenGold(Stage& stage, SoundManager& sound)
{
    GoldAnimation(stage.runningScene().node(), sound);
}

Node addCircle(const Node& node)
{
    const Node spinner = addSpinner(node);
    spinner.setTag(circleTag);
    return spinner;
}

void removeCircle(const Node& node)
{
    node.childByTag(circleTag).remove();
}

void RequestSpinner::addReqAction(Callback onTimeOut, Callback onRemoved)
{
    // This also runs the last request's onRemoved, so it must come before the new one is stored.
    removeReqAction();
    m_onRemoved = std::move(onRemoved);
    m_spinner = addSpinner(m_stage.runningScene().node());
    m_spinner.setScale(1, -1);
    m_spinner.setZOrder(99999);
    m_stage.clock().after(m_request, 6s, [this, onTimeOut] {
        // Ended before the callbacks, so that one of them may start a new request without losing
        // it here.
        removeReqAction();
        for (const Callback& callback : {onTimeOut, m_notify}) {
            if (callback)
                callback();
        }
    });
}

void RequestSpinner::addReqActionLayer(const Node& node, int zOrder, Callback onTimeOut)
{
    addReqAction(std::move(onTimeOut), [layer = addBlockingLayer(node, Qt::transparent, zOrder)] { layer.remove(); });
}

void RequestSpinner::removeReqAction()
{
    m_request.renew();
    m_spinner.remove();
    // Emptied before the call, so a callback that comes back here does not run twice.
    if (const Callback onRemoved = std::exchange(m_onRemoved, {}))
        onRemoved();
}

} // namespace quorvel
