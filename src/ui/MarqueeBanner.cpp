/*
 * Runs a message from right to left through a clipped window on the strip, which is shown for the
 * run and hidden after it. The strip's place is worked out on construction and again at each
 * resize: the marker node of the running scene if there is one, else the middle of the screen near
 * its top. Each run builds its own panel and removes it at the end.
 */
#include "ui/MarqueeBanner.h"

#include "stage/Action.h"
#include "stage/Stage.h"
#include "stage/Widgets.h"

namespace quorvel {
namespace {

constexpr double belowTop = 40;
constexpr Size window{476, 40};
constexpr Point windowCorner{212, 1};
constexpr int fontSize = 30;
constexpr double runOut = 20;
constexpr double pointsPerSecond = 100;
constexpr QColor nicknameColor{127, 193, 255};

} // namespace

MarqueeBanner::MarqueeBanner(Stage& stage) : View(stage, "MarqueeBanner")
{
    const auto place = [this, &stage] {
        const Node line = stage.runningScene()->findIfAny("marqueeLine");
        if (line)
            setPosition(line.toScene({}));
        else
            setPosition(stage.visibleSize().width() / 2, stage.visibleSize().height() - belowTop);
    };
    place();
    stage.resized.listen(this, place);
}

void MarqueeBanner::scroll(const MarqueeMessage& message, Callback onSender, Callback onDone)
{
    show();
    const auto panel = add<Node>();
    panel.setSize(window);
    panel.setAnchor(anchor::bottomLeft);
    panel.setPosition(windowCorner);
    panel.setClipping(true);

    const auto text = panel.add<Label>(message.msg.simplified(), fontSize);
    text.setName("marqueeText");
    text.setAnchor(anchor::left);
    text.setPosition(window.width(), window.height() / 2);
    if (message.indexStart) {
        const auto nickname = text.add<Label>(message.nickname.simplified(), fontSize, nicknameColor);
        nickname.setName("marqueeSender");
        // Anchored by its right end at the text's left edge, so the sender runs ahead of the
        // message and, as its child, moves with it.
        nickname.setAnchor(anchor::right);
        nickname.setPosition(0, text.height() / 2);
        nickname.onTap(onSender);
        text.onTap(onSender);
    }

    // The text starts at the window's right edge and goes its own width and 20 more past the left
    // one: a text 304 wide covers 476 + 304 + 20 = 800 points in 8 seconds. Long and short texts
    // thus run at the same speed.
    const double distance = window.width() + text.width() + runOut;
    text.run(sequence(moveBy(fromSeconds(distance / pointsPerSecond), {-distance, 0}), call([=, this] {
                          hide();
                          panel.remove();
                          onDone();
                      })));
}

} // namespace quorvel
