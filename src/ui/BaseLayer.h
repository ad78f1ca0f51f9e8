// The plain base of every dialog.
#pragma once

#include "stage/View.h"

namespace quorvel {

class BaseLayer : public Layer {
public:
    using Layer::Layer;

    // Claims and swallows every touch on the screen. Dialogs usually leave that to their layout's mask.
    void initTouchEvent() { setTouchEnabled(true); }
};

} // namespace quorvel
