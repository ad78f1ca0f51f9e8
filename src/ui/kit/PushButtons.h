// Buttons, switches and tabs made in code out of pictures, and touch routing without the standard press feedback.
#pragma once

#include "stage/Widgets.h"

namespace quorvel {

class SoundManager;

struct TouchRoutes {
    TouchHandler beganCall;
    TouchHandler movedCall;
    TouchHandler endedCall;
    TouchHandler canceledCall;
};

void addTouchEventListener(const Node& node, TouchRoutes routes);
// For the items of a list: the touch goes on to what lies beneath, and a drag of 6 points up or down is no tap.
void addTouchEventListenerShop(const Node& node, TouchRoutes routes);
// The same, and the item shrinks while it is pressed.
void addTouchEventListenerCCSCRLV(const Node& node, TouchRoutes routes);

struct ButtonFaces {
    QString normal;
    QString pressed;  // The normal face when empty,
    QString disabled; // and so is this one.
};

// Stretches as a nine-slice picture.
class PushButton : public NineSlice {
public:
    using NineSlice::NineSlice;

    // `shrinking` goes to 0.95 of its scale while the button is pressed; the press clicks when there is a sound.
    void wire(const ButtonFaces& faces, const Node& shrinking, SoundManager* sound, TouchHandler onClick) const;
};

// With no feedback but its pressed face.
PushButton createUiPushBtn(Stage& stage, const ButtonFaces& faces, TouchHandler onClick = {});
PushButton button(Stage& stage, SoundManager& sound, const ButtonFaces& faces, TouchHandler onClick = {});
Node textButton(Stage& stage, const ButtonFaces& faces, Size size, const QString& text, int fontSize,
                const QColor& color, TouchHandler onClick);

struct ButtonPicture {
    QString img;
    Point pos{0.5, 0.5};
};

Node ButtonNode(Stage& stage, SoundManager& sound, const ButtonFaces& faces, Size size, const QString& picture,
                TouchHandler onClick);
Node ButtonNodes(Stage& stage, SoundManager& sound, const ButtonFaces& faces, Size size,
                 const std::vector<ButtonPicture>& pictures, TouchHandler onClick);
// Lays a transparent button over the node.
void addClickAction(const Node& node, SoundManager& sound, TouchHandler onClick);

// Only the look changes: a dimmed button lies under a mask, and shows `unormal` when both faces are given.
void changeBtnStatus(const Button& button, bool bright, const QString& normal = {}, const QString& unormal = {});
void unButtonCliekable(const Node& button);
void ButtonCliekable(const Node& button);

// A slide switch. The callback also runs once at the start.
Node newCheckBox(Stage& stage, const QString& openSch, const QString& closeSch, const QString& pointSch, bool open,
                 std::function<void(bool open)> callback);

struct PictureTab {
    Picture node;               // The background, which takes the taps.
    Picture node2;              // The title.
    QString bg1, bg2, fg1, fg2; // 1 while selected, 2 while not.
    Callback callback;
};

void tabMgr(const std::vector<PictureTab>& tabs);

} // namespace quorvel
