/*
 * Makes touch handlers by wrapping one in another: routed picks the callback for a phase, tapsOnly
 * filters out drags and withShrinking scales a node around them. Push buttons get their shape from
 * createUiPushBtn and their faces, sound and click from wire. A button with a text or pictures on
 * it is a holder node that cover fills with a push button. Check boxes and tabs change their
 * pictures in tap handlers of their own.
 */
#include "ui/kit/PushButtons.h"

#include "core/SoundManager.h"
#include "stage/Action.h"
#include "ui/kit/Nodes.h"

namespace quorvel {
namespace {

constexpr double pressedScale = 0.95;
constexpr double longestTapDrag = 6;

TouchHandler routed(TouchRoutes routes)
{
    return [routes = std::move(routes)](const Touch& touch) {
        // The order must match the values of Touch::Phase, which index the array.
        const std::array handlers{routes.beganCall, routes.movedCall, routes.endedCall, routes.canceledCall};
        if (const TouchHandler& handler = handlers[size_t(touch.phase)])
            handler(touch);
    };
}

TouchHandler tapsOnly(TouchRoutes routes)
{
    return [handler = routed(std::move(routes))](const Touch& touch) {
        // Only the vertical distance counts: pressed at y = 100, a touch lifted at 105 passes and
        // one at 106 is dropped. The callbacks then hear neither an end nor a cancel for that
        // touch.
        if (!isTouchEnded(touch.phase) || std::abs(touch.location.y() - touch.start.y()) < longestTapDrag)
            handler(touch);
    };
}

TouchHandler withShrinking(const Node& node, TouchHandler handler)
{
    // The resting scale is shared, so that copies of this handler agree on it.
    return [node, handler = std::move(handler), before = std::make_shared<double>(1)](const Touch& touch) {
        // A node resting at 0.8 goes to 0.76 while pressed and back to 0.8, not to 1.
        if (isTouchBegan(touch.phase))
            node.setScale((*before = node.scale()) * pressedScale);
        else if (!isTouchMoved(touch.phase))
            node.setScale(*before);
        // Called after the scale is back, so at a click the handler finds the node at its resting
        // size.
        handler(touch);
    };
}

Node holderOf(Stage& stage, Size size)
{
    const Node holder = Node::make(stage);
    holder.setAnchor(anchor::centre);
    holder.setSize(size);
    return holder;
}

void cover(const Node& holder, const ButtonFaces& faces, SoundManager* sound, TouchHandler onClick)
{
    if (!holder)
        return;
    const PushButton button = createUiPushBtn(*holder.stage(), faces);
    holder.addChild(button);
    button.setSize(holder.size());
    button.setPosition(holder.centre());
    // The holder shrinks rather than the button, which takes along the labels and pictures laid on
    // it.
    button.wire(faces, holder, sound, std::move(onClick));
}

} // namespace

void addTouchEventListener(const Node& node, TouchRoutes routes)
{
    node.onTouch(routed(std::move(routes)));
}

void addTouchEventListenerShop(const Node& node, TouchRoutes routes)
{
    node.onTouch(tapsOnly(std::move(routes)));
    node.setSwallowsTouches(false);
}

void addTouchEventListenerCCSCRLV(const Node& node, TouchRoutes routes)
{
    // Shrinking is outermost, so a drag whose end tapsOnly drops still gives the node its scale
    // back.
    node.onTouch(withShrinking(node, tapsOnly(std::move(routes))));
    node.setSwallowsTouches(false);
}

void PushButton::wire(const ButtonFaces& faces, const Node& shrinking, SoundManager* sound, TouchHandler onClick) const
{
    onTouch(withShrinking(shrinking, [button = *this, faces, sound, onClick](const Touch& touch) {
        const bool down = isTouchBegan(touch.phase) || isTouchMoved(touch.phase);
        button.setPicture(down && !faces.pressed.isEmpty() ? faces.pressed : faces.normal);
        if (isTouchBegan(touch.phase) && sound)
            sound->playSound("sound_hall_click");
        // A cancelled touch restores the face and the scale without a click.
        if (isTouchEnded(touch.phase) && onClick)
            onClick(touch);
    }));
}

PushButton createUiPushBtn(Stage& stage, const ButtonFaces& faces, TouchHandler onClick)
{
    const PushButton made(Picture::make(stage, faces.normal).state());
    const Size third = made.size() / 3;
    // The middle third stretches: a picture of 90 x 60 keeps corners of 30 x 20 when the button is
    // resized.
    made.setCapInsets({{third.width(), third.height()}, third});
    // The empty node stands for nothing to shrink; button and cover wire again with the node that
    // should.
    made.wire(faces, {}, nullptr, std::move(onClick));
    return made;
}

PushButton button(Stage& stage, SoundManager& sound, const ButtonFaces& faces, TouchHandler onClick)
{
    const PushButton made = createUiPushBtn(stage, faces);
    made.wire(faces, made, &sound, std::move(onClick));
    return made;
}

Node textButton(Stage& stage, const ButtonFaces& faces, Size size, const QString& text, int fontSize,
                const QColor& color, TouchHandler onClick)
{
    const Node holder = holderOf(stage, size);
    cover(holder, faces, nullptr, std::move(onClick));
    holder.add<Label>(text, fontSize, color).setPosition(holder.centre());
    return holder;
}

Node ButtonNode(Stage& stage, SoundManager& sound, const ButtonFaces& faces, Size size, const QString& picture,
                TouchHandler onClick)
{
    return ButtonNodes(stage, sound, faces, size, {{picture, centreOf(size)}}, std::move(onClick));
}

Node ButtonNodes(Stage& stage, SoundManager& sound, const ButtonFaces& faces, Size size,
                 const std::vector<ButtonPicture>& pictures, TouchHandler onClick)
{
    const Node holder = holderOf(stage, size);
    cover(holder, faces, &sound, std::move(onClick));
    for (const auto& [img, pos] : pictures)
        holder.add<Picture>(img).setPosition(pos);
    return holder;
}

void addClickAction(const Node& node, SoundManager& sound, TouchHandler onClick)
{
    cover(node, {"button_touming.png"}, &sound, std::move(onClick));
}

void changeBtnStatus(const Button& button, bool bright, const QString& normal, const QString& unormal)
{
    if (!normal.isEmpty() && !unormal.isEmpty())
        button.setFace(bright ? normal : unormal);
    // Leaves early when bright, or when already dimmed, so a second mask is not added over the
    // first.
    if (const Node mask = button.findIfAny("mask"); bright || mask) {
        if (bright)
            mask.remove();
        return;
    }
    const int width = qRound(button.width());
    // Widths 251, 203 and 175 have a mask each; any other, such as 240, takes the one for 231.
    const int maskWidth = width == 251 || width == 203 || width == 175 ? width : 231;
    const auto mask = button.add<Picture>(QString("Hall/common/%1.png").arg(maskWidth));
    mask.setName("mask");
    mask.setPosition(button.centre());
}

void unButtonCliekable(const Node& button)
{
    darkNode(button);
}

void ButtonCliekable(const Node& button)
{
    unDarkNode(button);
}

Node newCheckBox(Stage& stage, const QString& openSch, const QString& closeSch, const QString& pointSch, bool open,
                 std::function<void(bool)> callback)
{
    const auto knobAt = [](bool isOpen) { return Point(isOpen ? -45 : 45, 0); };
    const Node box = Node::make(stage);
    const auto track = box.add<Picture>(open ? openSch : closeSch);
    const auto knob = box.add<Picture>(pointSch);
    knob.setPosition(knobAt(open));
    track.onTap([=, state = std::make_shared<bool>(open)] {
        *state = !*state;
        track.setPicture(*state ? openSch : closeSch);
        // A quick second tap cuts the first slide short, so that two moves do not pull the knob at
        // once.
        knob.stopAllActions();
        knob.run(moveTo(100ms, knobAt(*state)));
        if (callback)
            callback(*state);
    });
    // Called once with the starting state, so the caller need not apply it itself.
    if (callback)
        callback(open);
    return box;
}

void tabMgr(const std::vector<PictureTab>& tabs)
{
    const auto draw = [](const PictureTab& tab, bool selected) {
        tab.node.setPicture(selected ? tab.bg1 : tab.bg2);
        tab.node2.setPicture(selected ? tab.fg1 : tab.fg2);
    };
    // Nothing is drawn until a tap, so the pictures at the start are the caller's to set.
    for (const PictureTab& tab : tabs) {
        // A background that shows nothing must keep its size to be tapped.
        tab.node.setSize(tab.node.size());
        // Each handler holds its own copy of the list, so the caller's need not live on.
        tab.node.onTap([=] {
            draw(tab, true);
            if (tab.callback)
                tab.callback();
            for (const PictureTab& other : tabs) {
                if (other.node != tab.node)
                    draw(other, false);
            }
        });
    }
}

} // namespace quorvel
