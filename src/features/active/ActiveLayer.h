// The activities dialog: the activities the server runs, in a list, and the chosen one beside it; the top-up
// activity is a panel in the dialog and a web-page activity opens its page over it.
#pragma once

#include "routes/Engagement.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

#include <QUrl>

namespace quorvel {

class ActiveLayer final : public Dialog {
public:
    static inline const QColor chosenColour{255, 255, 255};
    static inline const QColor otherColour{251, 185, 157};
    static inline const QColor otherColourEnglish{129, 82, 61};

    struct PageOf {
        QString web;
        int activity = 0;
        QString token;
        int platform = 0;
        QString version;
        Uid uid = 0;
    };
    // The activity's page: its keys in the order the page reads them, every value encoded.
    static QUrl pageAddress(const PageOf& page);

    ActiveLayer(Services& services, const Node& parent);

    void onShow(const std::vector<Activity>& activities);
    bool isKeptWhenClosed() const override { return false; }
    // The lobby's activity red point asks again, whichever way the dialog goes.
    void clear() override;

    int chosenId() const { return m_chosen < m_data.size() ? m_data[m_chosen].id : 0; }

private:
    QColor unchosenColour() const;
    void choose(size_t index);
    void sendActListReq();
    void onReceiverTask(int activity, ChargeActivity& charge);
    void updataChargeContent(const ChargeActivity& data);
    void openChosen();
    void createWebView(int activity);

    Services& m_services;
    Node m_parent;
    ListView m_list = find<ListView>("lvActive");
    Template m_template = find<Template>("itemTemplate");
    Node m_content = find("Panel_content");
    Button m_banner = find<Button>("Button_lingqu");
    std::vector<Activity> m_data;
    std::vector<Node> m_rows;
    size_t m_chosen = 0;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
