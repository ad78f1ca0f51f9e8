// The chooser of a raise: a ruler at the right edge with a stack of chips that grows as the player drags upward.
// The amount runs in 31 steps from the least raise to the whole stack. A tap outside the ruler cancels.
#pragma once

#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class RaiseLayer : public View {
public:
    explicit RaiseLayer(Services& services);

    void setSpace(Chips low, Chips high);
    // Called with 0 when the player cancels; the slider has then removed itself.
    void setCallBack(std::function<void(Chips)> callback) { m_callback = std::move(callback); }
    Chips getCount() const { return m_label.text().toLongLong(); }
    // The touch area, whose bottom edge is height 0.
    const Node& touchArea() const { return m_touchBg; }

private:
    void setStack(int height);
    void onTouchArea(const Touch& touch);

    Services& m_services;
    Chips m_low = 0;
    Chips m_high = 0;
    Picture m_ruler;
    Picture m_touchBg;
    std::vector<Picture> m_chips;
    Picture m_countBg;
    Label m_label;
    std::vector<Label> m_scale;
    std::function<void(Chips)> m_callback;
};

} // namespace quorvel::dzpk
