#include "services/HornHistory.h"

#include "core/CoreServices.h"

namespace quorvel {

void fetchHornHistory(CoreServices& core, Owner owner, std::function<void(const std::vector<HornEntry>&)> received)
{
    const auto onReply = [received = std::move(received)](const std::optional<Json>& reply) {
        std::vector<HornEntry> entries;
        for (const Json& entry : reply.value_or(Json())["data"].items()) {
            const auto uid = entry["uid"].integer();
            entries.push_back({entry["content"].text(), uid == 0 ? std::nullopt : uid});
        }
        received(entries);
    };
    core.http.POST_URL(
        std::move(owner), core.config.WEBSERVER(), {{"act", "user.getHornList"}}, onReply,
        [&log = core.log](const HttpFailure& failure) { log.e("No loudspeaker history:", failure.code); });
}

} // namespace quorvel
