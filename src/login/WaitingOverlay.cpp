/*
 * Shows a looping animation over a caption whose dots grow from one to three, one step a second.
 * The constructor takes the branch of the configured language, which makes the dots as text or as
 * a picture; build() places the parts and drives either kind through showDots.
 */
#include "login/WaitingOverlay.h"

#include "base/Fill.h"
#include "stage/Animation.h"
#include "stage/Widgets.h"

namespace quorvel {
namespace {

constexpr double animationY = 370;
constexpr double captionY = 250;

} // namespace

WaitingOverlay::WaitingOverlay(Stage& stage, const Config& config) : View(stage, "loadingLayer")
{
    const auto inThai = [this] {
        const Label dots = add<Label>(QString(), 26);
        build("fla_hw_loading_taiyu", "biaoqian_hw_loading_taiyu", 900, dots,
              [dots](int count) { dots.setText(QString(count, u'.')); });
    };
    const auto inEnglish = [this] {
        const Picture dots = add<Picture>();
        build("fla_hw_loading_zong", "biaoqian_hw_loading", designCentre.x(), dots,
              [dots](int count) { dots.setPicture(fill("login/%d.png", count)); });
    };
    config.autoSwitch({.Thailand = inThai, .English = inEnglish});
}

void WaitingOverlay::build(const QString& animation, const QString& movement, double x, const Node& dots,
                           const std::function<void(int)>& showDots)
{
    const Animation armature = add<Animation>(animation);
    armature.setPosition(x, animationY);
    armature.loop(movement);

    const Node plate = find("captionPlate");
    plate.setPosition(x, captionY);
    plate.show();
    const Node caption = plate.find("caption");
    plate.addChild(dots);
    dots.setName("dots");
    dots.setAnchor(anchor::left);
    // The dots start at the caption's right edge, taking its anchor as central: a caption at x 100
    // and 60 wide puts them at 130.
    dots.setPosition(caption.position() + Point(caption.width() / 2, 0));

    showDots(1);
    // The count runs 1, 2, 3, 1. It sits behind a shared pointer because a lambda's own captures
    // are constant when it is called.
    every(1s, [showDots, count = std::make_shared<int>(1)] { showDots(*count = *count % 3 + 1); });
}

} // namespace quorvel
