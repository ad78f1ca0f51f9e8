// The points the player has earned by inviting: the total, and each event with its time.
#pragma once

#include "features/invite/InviteRules.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

class InviteActiveRecordLayer final : public Dialog {
public:
    static constexpr double textWidth = 512;
    static constexpr double rowGrowth = 8;

    explicit InviteActiveRecordLayer(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }

private:
    void onData(const InviteLog& log);
    // Of a row, and of its text, from the font's metrics.
    double heightOf(double textHeight) const;
    double textHeightOf(const InviteLogEntry& entry) const;
    void fillRow(const Node& cell, const InviteLogEntry& entry) const;

    Services& m_services;
    // In the font of a row's text.
    const TextMetrics m_metrics;
    double m_oneLine = 0;
    double m_rowHeight = 0;
    ListFiller<InviteLogEntry> m_rows{find<CellList>("lvRecord"), find("txtNoRecord")};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
