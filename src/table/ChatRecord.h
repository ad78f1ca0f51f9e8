// The chat panel's record page: what was said at this table, and the loudspeaker history of the whole service.
#pragma once

#include "services/HornHistory.h"
#include "table/PlayerInfo.h"
#include "ui/ChatBubble.h"

namespace quorvel {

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

    void add(const PlayerInfo& player, const QString& text);
    void fetchHorns();
    void scrollToNewest() const;

private:
    // A line said at the table, measured once as it comes.
    struct Line {
        PlayerInfo player;
        QString text;
        bool own = false;
        BubbleFit fit;
    };

    Line measure(const PlayerInfo& player, const QString& text) const;
    void fillLine(const Node& row, const Line& line) const;

    Node m_page;
    Services& m_services;
    RecordStyle m_style;
    BubbleRule m_rule;
    ListFiller<Line> m_lines;
    HornList m_horns;
    // Copies of the two row templates that measure each line, so that only the lines in view need a row.
    Node m_ownProbe;
    Node m_othersProbe;
};

} // namespace quorvel
