// The treasure box of a continuous-sign milestone: one box before a turning halo, which opens when it is tapped.
#pragma once

#include "routes/Engagement.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class CalSignTreasureView final : public Dialog {
public:
    static constexpr double haloScale = 1.3;

    explicit CalSignTreasureView(Services& services);

    void onShow(const RefreshData& data);
    bool isKeptWhenClosed() const override { return false; }
    // What the box opens into runs here, whichever way it goes, and before it goes.
    void clear() override;
    void onEnter() override;

private:
    Services& m_services;
    Node m_frame = find("Image_bg");
    Picture m_box = find<Picture>("Image_tool");
    Callback m_refreshCb;
};

} // namespace quorvel
