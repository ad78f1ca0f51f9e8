/*
 * Turns the lobby's three list messages into records, entry by entry and in the order received.
 * Both stake lists go through one check, which drops a bad entry without failing the rest.
 * Decoding therefore yields a record even for an empty list.
 */
#include "routes/Lobby.h"

#include "routes/Read.h"

#include <algorithm>

namespace quorvel {
namespace {

template <class Entry>
std::optional<RoomLevel> levelOf(const Entry& entry, qint64 stake)
{
    const auto base = chipsIn(stake);
    // Rejected rather than clamped: a level 120 pulled down to 99 would name another room. The
    // count and limits below are only clamped, so a `num` of -3 becomes 0 and the level stays.
    if (entry.level() < 1 || entry.level() > RoomLevels::highestLevel || !base)
        return std::nullopt;
    return RoomLevel{.level = entry.level(),
                     .num = std::max(entry.num(), 0),
                     .basechips = *base,
                     .limitmin = std::clamp<Chips>(entry.limitmin(), 0, mostChips),
                     .limitmax = std::clamp<Chips>(entry.limitmax(), 0, mostChips),
                     .roomname = textOf(entry.roomname(), bound::title)};
}

} // namespace

std::optional<RoomLevels> RoomLevels::decode(const Message& list)
{
    RoomLevels read;
    for (const general_pb::Gcfg& entry : list.gcfg()) {
        if (const auto level = levelOf(entry, entry.basechips()))
            read.levels.push_back(*level);
    }
    return read;
}

std::optional<HoldemLevels> HoldemLevels::decode(const Message& list)
{
    HoldemLevels read;
    for (const general_pb::Texas& entry : list.texas()) {
        // Hold'em's stake field is `basechip`, not `basechips`, hence the separate argument.
        if (const auto level = levelOf(entry, entry.basechip()))
            read.levels.push_back(*level);
    }
    return read;
}

std::optional<VariantList> VariantList::decode(const Message& list)
{
    VariantList read;
    for (const YuleGameList_pb::Glist& entry : list.glist()) {
        if (entry.gameid() > 0 && entry.subgameid() > 0)
            read.entries.push_back({entry.gameid(), entry.subgameid(), std::max(entry.num(), 0)});
    }
    return read;
}

} // namespace quorvel
