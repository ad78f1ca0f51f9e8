// The player's earlier messages to customer service with the service's replies, as "user.getFeedBack" answers them.
#pragma once

#include "base/Json.h"

#include <optional>
#include <vector>

namespace quorvel {

// Every field is a text; an empty one is none.
struct FeedbackEntry {
    QString content;
    // The player's picture, under the feedback picture folder.
    QString img;
    // Also the key under which the player's picture is cached.
    QString time;
    QString reply;
    // The reply's picture, under the picture base address.
    QString reimg;
    QString retime;

    bool operator==(const FeedbackEntry&) const = default;
};

// One bubble of the history: a text, or a picture under its text.
struct FeedbackBubble {
    bool isService = false;
    QString text;
    // With a picture: its address and the key it is cached under.
    QString pictureUrl;
    QString pictureKey;
};

struct FeedbackHistory {
    static constexpr size_t most = 1000;

    std::vector<FeedbackEntry> entries;

    // The entries in `data.data`, the first `most` of them; nothing for a `data` without that list.
    static std::optional<FeedbackHistory> decode(const Json& data);

    // In the order they stand: within an entry the reply and its picture above the message and its picture.
    std::vector<FeedbackBubble> bubbles(const QString& playersFolder, const QString& pictureBase) const;
};

// The answer to a sent form: taken, unless it names a code other than success; a refusal's message cut to its bound.
struct FeedbackSent {
    static constexpr int success = 200;
    static constexpr qsizetype msgLimit = 200;

    bool refused = false;
    QString msg;

    bool operator==(const FeedbackSent&) const = default;
    // Nothing for a body that is not an object.
    static std::optional<FeedbackSent> decodeReply(const Json& answer);
};

} // namespace quorvel
