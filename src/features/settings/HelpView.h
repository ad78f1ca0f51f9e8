// The help: pictures of the three-card hands, of the table's buttons and of the games' rules, under three tabs. It
// goes back to the settings when it closes, unless a room list opened it.
#pragma once

#include "routes/Settings.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class HelpView final : public Dialog {
public:
    // The tabs, by the number of the list that each shows.
    static constexpr std::array<const char*, 3> tabs{"pnlBtnWinLose", "pnlBtnTable", "pnlBtnCardType"};
    static constexpr std::array<const char*, 3> lists{"ListView_paixing", "ListView_tableBtn", "ListView_des"};

    explicit HelpView(Services& services);

    void onShow(const HelpData& data) { m_isRoomEnter = data.roomEnter; }
    bool isKeptWhenClosed() const override { return false; }
    void onBackKey() override { close(); }

    // Shows the list of tab 1, 2 or 3.
    void initlist(int tag) const;

private:
    void close();

    Services& m_services;
    bool m_isRoomEnter = false;
};

} // namespace quorvel
