// The bubble in which a seat shows what its player said.
#pragma once

#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {

// Its position is the middle of the edge that stays put.
class TalkBubble : public View {
public:
    enum class Growth { Rightwards, Leftwards };

    TalkBubble(Stage& stage, Growth growth);

    // Shows for three seconds, counted afresh for each text.
    void say(const QString& text) const;

private:
    Picture m_plate;
    Picture m_tail;
    Label m_text;
    Growth m_growth;
};

} // namespace quorvel
