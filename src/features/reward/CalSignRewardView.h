// The popup of what the player has just received: up to three pictures with their captions, before a turning halo.
#pragma once

#include "routes/Engagement.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class CalSignRewardView : public Dialog {
public:
    // Where the items stand, left and right of the template's place, for one, two and three of them.
    static std::vector<double> offsetsFor(int count);
    static constexpr double captionDrop = 70;
    static constexpr int captionSize = 30;

    explicit CalSignRewardView(Services& services);

    void onShow(const RewardPopupData& data);
    bool isKeptWhenClosed() const override { return false; }
    // The caller's callback runs here, whichever way the popup goes, and before it goes: it may open the next one.
    void clear() override;
    void onEnter() override;

private:
    void showItem(const RewardShown& item, double dx, double captionWidth);

    Services& m_services;
    Node m_frame = find("Image_bg");
    Picture m_tool = find<Picture>("Image_tool");
    std::vector<Node> m_items;
    Callback m_refreshCb;
};

} // namespace quorvel
