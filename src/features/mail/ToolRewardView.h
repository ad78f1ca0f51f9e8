// The popup of one item that a mail's claim gave. Closing it, by its button or the back key, opens the next item of
// the same claim, so that every item of a claim shows, one after another, in the order the reply gave them.
#pragma once

#include "routes/Friends.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class ToolRewardView final : public Dialog {
public:
    // The multiplication sign stands this far left of the number.
    static constexpr double signGap = 12;

    explicit ToolRewardView(Services& services);

    void onShow(const ToolRewardData& data);
    bool isKeptWhenClosed() const override { return false; }
    void clear() override;
    void onEnter() override;

    // Opens the popup of a claim's first item; the rest wait behind it, in the session's chain. The items of an
    // earlier claim that still wait are dropped: the new claim's popup takes the place of the one showing.
    static void showClaim(Services& services, std::vector<RewardItem> items);

private:
    Services& m_services;
    Node m_frame = find("Image_bg");
    Picture m_tool = find<Picture>("Image_tool");
    Label m_number = find<Label>("AtlasLabel_num");
    std::shared_ptr<RewardChain> m_chain;
};

} // namespace quorvel
