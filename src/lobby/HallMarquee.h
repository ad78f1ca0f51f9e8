// The lobby's announcement strip: one marquee message at a time, and the loudspeaker history behind its button.
#pragma once

#include "core/Events.h"
#include "stage/Node.h"

namespace quorvel {

class HallScene;
struct Services;

class HallMarquee : public Lifetime {
public:
    HallMarquee(HallScene& hall, Owner visit);

    // Taken over from any earlier lobby's.
    void listen();
    void showPaomadeng(const MarqueeMessage& message);

private:
    void showHistory();

    HallScene& m_hall;
    Services& m_services;
    Owner m_visit;
};

} // namespace quorvel
