// The queue of announcements, shown one after another: by the lobby in its strip, at a table in a banner.
#pragma once

#include "stage/View.h"

#include <deque>

namespace quorvel {

class MarqueeBanner;
struct Services;

class Marquee {
public:
    explicit Marquee(Services& services) : m_services(services) {}

    // When the text on show has run past.
    void showPaomadeng();
    // When the lobby or a table starts.
    void clearPaoMaDeng();

private:
    // The broadcasts alone bring texts.
    friend class HallBroadcasts;
    void add(const QStringList& texts);

    Services& m_services;
    std::deque<QString> m_msglist;
    // From the moment a text is taken until the queue is found empty.
    bool m_msging = false;
    Weak<MarqueeBanner> m_datingguangbo;
};

} // namespace quorvel
