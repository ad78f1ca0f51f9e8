// The hint overlay of the tutorial table: the tip of each step and the pointing hand on the control that it arms.
#include "features/tutorial/GuideScene.h"

#include "stage/Animation.h"

namespace quorvel {
namespace {

constexpr int hintDepth = 100;
constexpr Size handSize{96, 96};

bool pulses(int step)
{
    return step == 6 || step == 7 || step == 10 || step == 12;
}

// Keeps the fingertip's glow off the caption.
constexpr double touchGap = 12;
// Between a line's words and the ring round them.
constexpr Size lineMargin{28, 10};

bool ringsLine(HintAnchor anchor)
{
    return anchor == HintAnchor::Stakes || anchor == HintAnchor::Rounds;
}

// Where the fingertip touches a control: just outside the middle of the edge that the hand comes from, so that the
// hand lies beside the caption rather than over it. Unturned the hand points down; turned by 270 degrees it points
// right. A seat is pointed at in its middle.
Point touchPoint(const Node& anchor, const Hint& hint)
{
    if (hint.anchor == HintAnchor::SeatFive)
        return anchor.centre();
    if (hint.rate == 270)
        return {-touchGap, anchor.height() / 2};
    return {anchor.width() / 2, anchor.height() + touchGap};
}

} // namespace

void GuideScene::DelayTime(const Hint& hint)
{
    m_services.clock.after(this, hint.time, [this, hint] { ShowDes(hint); });
}

void GuideScene::ShowDes(const Hint& hint)
{
    clearDes();
    m_overlay = m_widget.add<Node>();
    m_overlay.setName("guideHint");
    m_overlay.setZOrder(hintDepth);
    const Point centre = m_widget.centre();

    if (hint.tip) {
        const Node tip = m_overlay.addLayout("GuideTip");
        tip.setName(QString("Guide_img_tip%1").arg(*hint.tip));
        tip.setAnchor(anchor::centre);
        tip.setPosition(centre + hint.desPoint);
        tip.find<Label>("Label_title").setText(m_services.texts(QString("guide_tip%1_title").arg(*hint.tip)));
        tip.find<Label>("Label_tip").setText(m_services.texts(QString("guide_tip%1").arg(*hint.tip)));
    }
    if (!hint.handshow)
        return;
    if (pulses(hint.step)) {
        m_services.bridge.shakeOneTime();
        m_services.sound.playSound("sound_self_xiazhu");
    }
    Node anchor;
    if (hint.anchor != HintAnchor::None && !ringsLine(hint.anchor)) {
        const Node armed = control(hint.anchor);
        armed.setTouchEnabled(true);
        // The box takes no tap of its own now: the plate around it is the target.
        if (hint.anchor == HintAnchor::FollowAll)
            m_widget.find("Panel_other/Image_allGen/CheckBox_allGen").setTouchEnabled(false);
        anchor = hint.anchor == HintAnchor::SeatFive ? m_seats[5].node() : armed;
    }
    const Node holder = anchor ? anchor : m_overlay;
    Point at = anchor ? touchPoint(anchor, hint) : centre + hint.handPoint;

    m_hand = holder.add<Picture>("Guide/guide_img_hand.png");
    m_hand.setName("guideHand");
    m_hand.setSize(handSize);
    m_hand.setAnchor(anchor::centre);
    m_hand.setPosition(at);
    if (ringsLine(hint.anchor)) {
        // Round the words, with the fingertip at the edge of the ring that the hand comes from: the left, or below.
        const Rect ring = lineWords(hint.anchor)
                              .adjusted(-lineMargin.width() / 2, -lineMargin.height() / 2, lineMargin.width() / 2,
                                        lineMargin.height() / 2);
        m_hand.setSize(ring.size());
        m_hand.setPosition(ring.center());
        at = hint.rate == 180 ? Point(ring.center().x(), ring.top() - touchGap)
                              : Point(ring.left() - touchGap, ring.center().y());
    }
    // On a control the ring lies behind it and shows around its edge, never over its caption.
    m_hand.setZOrder(anchor && hint.anchor != HintAnchor::SeatFive ? -1 : hintDepth);
    if (hint.handTouch) {
        m_hand.onTap([this] {
            m_hand.hide();
            m_pointer.hide();
            m_services.sound.playSound("sound_hall_click");
            m_guide.next(m_guide.step() + 1);
        });
    } else if (anchor) {
        // Where the fingertip touches answers as the control does.
        m_hand.onTap([this, kind = hint.anchor] { answer(kind); });
    } else {
        m_hand.setTouchEnabled(false);
    }
    m_pointer = holder.add<Animation>("fla_biaoshi_zong2");
    m_pointer.setName("guidePointer");
    m_pointer.setPosition(at);
    m_pointer.setZOrder(hintDepth + 1);
    m_pointer.setRotation(hint.rate);
    m_pointer.loop("biaoshi_biaoshi");
}

void GuideScene::clearDes()
{
    m_overlay.remove();
    m_hand.remove();
    m_pointer.remove();
    m_overlay = {};
    m_hand = {};
    m_pointer = {};
}

Rect GuideScene::lineWords(HintAnchor anchor) const
{
    const auto wordsOf = [this](const QString& path) {
        const Label label = m_widget.find<Label>(path);
        const Rect box = label.boundsInScene();
        Rect words({}, label.textSize());
        words.moveCenter(box.center());
        return words;
    };
    const Rect inScene = anchor == HintAnchor::Stakes
                             ? wordsOf("Panel_table_info/Label_des").united(wordsOf("Panel_table_info/Label_beishu"))
                             : wordsOf("Panel_table_info/Label_lunshu");
    return Rect(m_widget.fromScene(inScene.topLeft()), m_widget.fromScene(inScene.bottomRight())).normalized();
}

bool GuideScene::takeStep(int step, HintAnchor anchor)
{
    const Node armed = control(anchor);
    if (m_guide.step() != step || !armed.isTouchEnabled())
        return false;
    armed.setTouchEnabled(false);
    m_hand.hide();
    m_pointer.hide();
    return true;
}

} // namespace quorvel
