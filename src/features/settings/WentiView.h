// The questions and answers: asked of the server at each opening, one tab to a topic, its questions numbered from 1.
// It goes back to the settings when it closes.
#pragma once

#include "features/settings/Faq.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class WentiView final : public Dialog {
public:
    explicit WentiView(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }
    void onBackKey() override { close(); }

private:
    void ShowDtalist(std::vector<FaqTopic> topics);
    void initTab();
    void initText(int index);
    void ChangeListOnClick(int tag);
    void drawTab(int tag, bool chosen) const;
    void close();

    Services& m_services;
    std::vector<FaqTopic> m_data;
    std::vector<Node> m_tabs;
    int m_CurButton = 0;
    // The answers of the tab in view, those in sight first.
    RowsInViewFirst m_rowsBuilt{find<ListView>("ListView_wenti"), owner()};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
