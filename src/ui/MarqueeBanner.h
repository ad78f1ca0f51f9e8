// The strip at the top of a table across which the marquee's texts run. A table whose top is taken marks a free
// place for its middle with a node "marqueeLine".
#pragma once

#include "core/Events.h"
#include "stage/View.h"

namespace quorvel {

class MarqueeBanner final : public View {
public:
    explicit MarqueeBanner(Stage& stage);

    // Shows the banner for as long as the text runs. `onSender` is for a tap on a loudspeaker text.
    void scroll(const MarqueeMessage& message, Callback onSender, Callback onDone);
};

} // namespace quorvel
