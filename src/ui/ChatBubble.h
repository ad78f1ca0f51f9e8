// How a chat bubble takes its text, the one rule of every chat in the game: a text that fits the widest line stays on
// one line, as wide as it runs, and a longer one wraps at the widest line while its bubble grows down to hold it. Each
// chat keeps its own measures in its `BubbleRule`.
#pragma once

#include "stage/Widgets.h"

#include <functional>

namespace quorvel {

struct BubbleRule {
    // The box of a wrapped text.
    enum class Wrapped {
        // As the text lays itself out.
        LaidOut,
        // The widest line across, and as high as the text lays itself out.
        Widest,
        // The widest line across, and a line more than the one-line width fills, so that bubbles step line by line.
        Counted,
        // As `Counted`, or higher where the words wrap to more lines than the one-line width suggests.
        CountedOrLaidOut,
        // The widest line across and two lines high; the rest is elided.
        TwoLines,
    };

    double widest = 0;
    double lineHeight = 0;
    Wrapped wrapped = Wrapped::LaidOut;
    // A text on one line: its box at least this wide, and the bubble this much wider and this high.
    double narrowest = 0;
    double lineMargin = 0;
    double lineBubbleHeight = 0;
    // A wrapped text: the bubble beyond its box.
    Size wrappedMargins;
    // Beyond the measured width of a text on one line, so that it never shrinks.
    double slack = 0;
};

struct BubbleFit {
    bool wraps = false;
    // Of the text's box; on one line it is a line high.
    Size text;
    Size bubble;
};

// `oneLine` is the text's width on one line, and `laidOut` its box when it wraps at the widest line, asked only where
// the rule reads it.
BubbleFit fitBubble(const BubbleRule& rule, double oneLine, const std::function<Size()>& laidOut = {});

// The label takes the text as the fit says: wrapped at the widest line, or on one line as wide as the fit's box.
void setBubbleText(const Label& label, const QString& text, const BubbleFit& fit, const BubbleRule& rule);

} // namespace quorvel
