// The chat with one friend: the stored lines, the player's new ones, and the friend's as they arrive.
#pragma once

#include "features/friend/FriendService.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

class FriendTalkView final : public Dialog {
public:
    static constexpr int nameLength = 8;
    static constexpr double widest = 500;
    static constexpr double lineHeight = 24;

    explicit FriendTalkView(Services& services);

    void onShow(const FriendTalkData& data);
    bool isKeptWhenClosed() const override { return false; }

    Uid uid() const { return m_uid; }
    void initOtherItem(const TalkLine& line);
    void initSelfItem(const TalkLine& line);

    // Width and height of a bubble for a text of that one-line width, over a template of that height.
    static Size bubbleSize(double textWidth, double templateHeight);

private:
    struct Bubble {
        bool own = false;
        QString content;
        // Of the text on one line.
        double oneLine = 0;
    };

    void send();
    void addBubble(bool own, const QString& content);
    void fillBubble(const Node& row, const Bubble& bubble) const;
    double rowHeight(const Bubble& bubble) const;

    Services& m_services;
    Uid m_uid = 0;
    QString m_fid;
    const TextMetrics m_metrics;
    const double m_rowHeight;
    const double m_bubbleHeight;
    ListFiller<Bubble> m_bubbles;
    FriendService m_friends{m_services, *this};
};

} // namespace quorvel
