// The loudspeaker: one line to every player who is signed in, for a horn.
#pragma once

#include "routes/Horn.h"
#include "routes/Read.h"
#include "services/HornHistory.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

class LabaLayer final : public Dialog {
public:
    static constexpr int maxLength = 200;

    explicit LabaLayer(Services& services);

    void onShow(const LabaData& config);

private:
    void sendLabaChaNum();
    void sendLabaText();
    void onRecieverChaNum(const PropCount& horns);
    void onRecieverLaBa(const StatusNote& result);
    void closeUI();

    Services& m_services;
    LabaData m_config;
    EditBox m_field;
    int m_hornsLeft = 0;
    Waiting m_request{m_services, *this};
};

class SpeakRecord final : public Dialog {
public:
    explicit SpeakRecord(Services& services);

    // The list's least height, with the plate around it.
    static constexpr double shortestHistory = 100;

    void onShow(const std::vector<HornLine>& lines);

private:
    void fitToLines();

    Services& m_services;
    HornList m_lines;
    double m_tallestList = 0;
};

} // namespace quorvel
