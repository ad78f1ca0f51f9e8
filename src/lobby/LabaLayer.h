// The loudspeaker: one line to every player who is signed in, for a horn.
#pragma once

#include "routes/Horn.h"
#include "routes/Read.h"
#include "services/HornHistory.h"
#include "services/Unsettled.h"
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
    // A line as sent, and the horns there were before it.
    struct Line {
        QString text;
        int hornsBefore = 0;
    };

    void sendLabaChaNum();
    void sendLabaText();
    void onRecieverChaNum(const PropCount& horns);
    void onRecieverLaBa(const StatusNote& result);
    // A line whose answer never came went if the horn count, read after it, has lost its horn.
    void askWhetherWent(const Line& line, std::function<void(bool went)> told);
    void onSettled(const Line& line, bool went);
    void closeUI();

    Services& m_services;
    LabaData m_config;
    EditBox m_field;
    // Unknown until the count comes: a line goes only once it is known, so that one unanswered can be told by it.
    std::optional<int> m_hornsLeft;
    // The line on its way, and one that ended without its answer: a horn is spent per line, so nothing more goes
    // until the count says whether it went.
    Unsettled<Line> m_unsettled{m_services, this,
                                [this](const Line& line, auto told) { askWhetherWent(line, std::move(told)); },
                                [this](const Line& line, bool went) { onSettled(line, went); }};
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
