/*
 * Sizes a chat bubble in two steps: fitBubble turns the measured text into boxes, and
 * setBubbleText applies the text box to the label. Both need the same rule, since the wrap width
 * is read from it again.
 */
#include "ui/ChatBubble.h"

#include <cmath>

namespace quorvel {

namespace {

double wrappedHeight(const BubbleRule& rule, double oneLine, const std::function<Size()>& laidOut)
{
    using enum BubbleRule::Wrapped;
    // With a widest line of 300 and a line height of 20, a text of 650 gives ceil(2.17) + 1 = 4
    // lines, so 80.
    const double counted = rule.lineHeight * (std::ceil(oneLine / rule.widest) + 1);
    switch (rule.wrapped) {
    case LaidOut:
    case Widest:
        return laidOut().height();
    case Counted:
        return counted;
    case CountedOrLaidOut:
        return std::max(counted, laidOut().height());
    case TwoLines:
        return 2 * rule.lineHeight;
    }
    return counted;
}

} // namespace

BubbleFit fitBubble(const BubbleRule& rule, double oneLine, const std::function<Size()>& laidOut)
{
    if (oneLine <= rule.widest) {
        const double width = std::max(oneLine, rule.narrowest);
        return {.text = {std::ceil(width) + rule.slack, rule.lineHeight},
                .bubble = {width + rule.lineMargin, rule.lineBubbleHeight}};
    }
    // Only LaidOut takes the width from laidOut too. An empty laidOut throws here if the rule has
    // to call it.
    const Size text = rule.wrapped == BubbleRule::Wrapped::LaidOut
                          ? laidOut()
                          : Size(rule.widest, wrappedHeight(rule, oneLine, laidOut));
    return {.wraps = true, .text = text, .bubble = text + rule.wrappedMargins};
}

void setBubbleText(const Label& label, const QString& text, const BubbleFit& fit, const BubbleRule& rule)
{
    label.setText(text);
    if (fit.wraps)
        return label.setWrapWidth(rule.widest);
    label.set("wrap", false);
    label.set("fontSizeMode", "HorizontalFit");
    label.set("width", fit.text.width());
}

} // namespace quorvel
