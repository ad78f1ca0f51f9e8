// Turns what the server pushes to every client into state, events, dialogs and marquee texts.
#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"

namespace quorvel {

class Marquee;
struct Services;
class TableEntry;

class HallBroadcasts : public Lifetime {
public:
    HallBroadcasts(Services& services, Marquee& marquee, TableEntry& tableEntry)
        : m_services(services), m_marquee(marquee), m_tableEntry(tableEntry)
    {}

    void onSocketHallBroadCast(const Json& broadcast);

private:
    void onNotice(const Json& ext, const Json& body);
    void onVipExpired();
    void onPurchase(const Json& ext);

    Services& m_services;
    Marquee& m_marquee;
    TableEntry& m_tableEntry;
};

} // namespace quorvel
