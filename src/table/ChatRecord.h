// The chat panel's record page: what was said at this table, and the loudspeaker history of the whole service.
#pragma once

#include "stage/Scrolling.h"
#include "table/PlayerInfo.h"

namespace quorvel {

struct HornEntry;
struct Services;

struct RecordStyle {
    // A longer text wraps.
    double textWidth = 240;
    // The bubble follows the height of a wrapped text, instead of allowing a fixed height for each line.
    bool fitsText = false;
    // What a row has beyond its bubble.
    double rowMargin = 42;
};

class ChatRecord {
public:
    static constexpr int mostLines = 200;

    ChatRecord(const Node& page, Services& services, RecordStyle style);

    void add(const PlayerInfo& player, const QString& text) const;
    void fetchHorns() const;
    void scrollToNewest() const;

private:
    Size fitText(const Label& label) const;
    void showHorns(const std::vector<HornEntry>& entries) const;

    Node m_page;
    Services& m_services;
    RecordStyle m_style;
    ListView m_lines;
    ListView m_horns;
};

} // namespace quorvel
