/*
 * Decodes the stored horn lines, from the front of the list up to `most`.
 */
#include "routes/Horn.h"

#include "routes/Read.h"

namespace quorvel {

std::optional<HornHistory> HornHistory::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    HornHistory history;
    for (const Json& entry : reply["data"].items()) {
        // Counts the lines kept, so skipped entries use up none of the limit.
        if (history.lines.size() == most)
            break;
        if (entry.isObject())
            history.lines.push_back({textOf(entry["content"], longestLine), uidOf(entry["uid"])});
    }
    return history;
}

} // namespace quorvel
