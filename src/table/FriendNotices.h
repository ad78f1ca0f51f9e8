// What each player is told of a friend request made at a table, and of its answer.
#pragma once

#include "base/Types.h"

#include <QString>

#include <optional>

namespace quorvel {

class LanguageMgr;

struct FriendMessage {
    Uid fromid = 0;
    Uid friendid = 0;
    // The requester's nick, and that of the player asked.
    QString nickname;
    QString friendname;
    // The status of a request or the type of an answer; 0 is success in both.
    int code = 0;
};

enum class NoticeForm { Plain, Markup };

// Nothing when this reader is told nothing.
std::optional<QString> requestNotice(const LanguageMgr& texts, const FriendMessage& request, Uid reader,
                                     NoticeForm form);
std::optional<QString> answerNotice(const LanguageMgr& texts, const FriendMessage& answer, Uid reader);

} // namespace quorvel
