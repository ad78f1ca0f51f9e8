/*
 * Checks how fitBubble turns the length of a text on one line into the size of the text and of the
 * bubble around it. A table pairs a way of wrapping with a length, and one base rule supplies the
 * other numbers for each row. Laying out is replaced by a counting function, so the test also sees
 * whether it was asked for.
 */
#include "ui/ChatBubble.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The box that a wrapped text lays itself out in, where the rule asks for it.
constexpr Size laidOut{180, 90};

struct BubbleCase {
    const char* what;
    BubbleRule::Wrapped wrapped;
    double oneLine;
    bool wraps;
    Size text;
    Size bubble;
};

TEST(ChatBubble, OneLineUpToTheWidestAndEachWayOfWrappingBeyondIt)
{
    using enum BubbleRule::Wrapped;
    const BubbleRule base{.widest = 200,
                          .lineHeight = 24,
                          .narrowest = 50,
                          .lineMargin = 20,
                          .lineBubbleHeight = 58,
                          .wrappedMargins = {20, 10},
                          .slack = 1};
    // Up to 200 the text gets its length plus the slack, rounded up; 12 is first raised to 50 and
    // becomes 51. Beyond that, 450 over 200 fills three lines and is given four, 4 * 24 = 96 high,
    // and the bubble adds 10 for 106.
    const BubbleCase cases[] = {
        {"a short text keeps the narrowest box", Counted, 12, false, {51, 24}, {70, 58}},
        {"a line runs as wide as its text", Counted, 120.4, false, {122, 24}, {140.4, 58}},
        {"the widest still fits one line", Counted, 200, false, {201, 24}, {220, 58}},
        {"as laid out", LaidOut, 450, true, laidOut, laidOut + Size(20, 10)},
        {"widest across, laid-out height", Widest, 450, true, {200, 90}, {220, 100}},
        {"a line more than the width fills", Counted, 450, true, {200, 24 * 4}, {220, 106}},
        {"more lines than the width suggests", CountedOrLaidOut, 201, true, {200, 90}, {220, 100}},
        {"the counted lines when they are more", CountedOrLaidOut, 650, true, {200, 24 * 5}, {220, 130}},
        {"two lines, whatever the length", TwoLines, 5000, true, {200, 48}, {220, 58}},
    };
    for (const BubbleCase& c : cases) {
        BubbleRule rule = base;
        rule.wrapped = c.wrapped;
        int asked = 0;
        const BubbleFit fit = fitBubble(rule, c.oneLine, [&] {
            ++asked;
            return laidOut;
        });
        EXPECT_EQ(fit.wraps, c.wraps) << c.what;
        EXPECT_EQ(fit.text, c.text) << c.what;
        EXPECT_EQ(fit.bubble, c.bubble) << c.what;
        // Laying a text out costs a layout: only the rules that read it ask for it.
        const bool reads = c.wraps && (c.wrapped == LaidOut || c.wrapped == Widest || c.wrapped == CountedOrLaidOut);
        EXPECT_EQ(asked, reads ? 1 : 0) << c.what;
    }
}

} // namespace
} // namespace quorvel
