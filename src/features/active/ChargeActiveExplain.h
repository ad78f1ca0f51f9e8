// The rules of the top-up activity: its two texts, and a table of the tiers with their two awards.
#pragma once

#include "routes/Engagement.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class ChargeActiveExplain final : public Dialog {
public:
    // The first and the second part of the rules, split at "%"; further parts are not shown.
    static std::pair<QString, QString> partsOf(const QString& rules);

    explicit ChargeActiveExplain(Services& services);

    void onShow(const ChargeActivity& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    Services& m_services;
    ListView m_table = find<ListView>("ListView_table");
    Template m_template = find<Template>("Panel_row");
};

} // namespace quorvel
