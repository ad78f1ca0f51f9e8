/*
 * Chooses the sentence that one reader gets for a friend request or its answer, from the status
 * code and the reader's side. Both functions find that side by comparing uids, and return nothing
 * to a reader who is neither party.
 */
#include "table/FriendNotices.h"

#include "base/Utf8.h"
#include "core/LanguageMgr.h"

namespace quorvel {

namespace {

constexpr auto alreadyFriends = "Friend_tip_7";
constexpr auto ownListFull = "Friend_tip_8";
constexpr auto otherListFull = "Friend_tip_9";

} // namespace

std::optional<QString> requestNotice(const LanguageMgr& texts, const FriendMessage& request, Uid reader,
                                     NoticeForm form)
{
    const bool isAsked = request.friendid == reader;
    if (!isAsked && request.fromid != reader)
        return std::nullopt;

    if (request.code == 0) {
        // Each side reads the other's name.
        const QString name = subUTF8String(isAsked ? request.nickname : request.friendname, 1, 8);
        return form == NoticeForm::Markup ? texts.markup("friends_add_game_tips", name)
                                          : texts("friends_add_game_tips_no_rich", name);
    }
    const std::map<int, const char*> errors{
        {1, alreadyFriends}, {2, ownListFull}, {3, otherListFull}, {5, "friends_coin_no_enough"}};
    // Failures are told to the requester alone. The lookup also keeps at() from throwing for a
    // code without a text.
    if (isAsked || !errors.contains(request.code))
        return std::nullopt;
    return texts(errors.at(request.code));
}

std::optional<QString> answerNotice(const LanguageMgr& texts, const FriendMessage& answer, Uid reader)
{
    // Codes 2 and 3 are the reverse of a request's: for the requester, 2 means the other player's
    // full list here, but the own one in requestNotice.
    enum { Accepted, AlreadyFriends, AskedListFull, RequesterListFull, Refused = 5 };

    const bool isRequester = answer.fromid == reader;
    if (!isRequester && answer.friendid != reader)
        return std::nullopt;

    switch (answer.code) {
    case Accepted:
        return isRequester ? answer.friendname + ' ' + texts("Friend_tip_12") : texts("Friend_tip_10");
    case AlreadyFriends:
        return texts(alreadyFriends);
    case AskedListFull:
        return texts(isRequester ? otherListFull : ownListFull);
    case RequesterListFull:
        return texts(isRequester ? ownListFull : otherListFull);
    case Refused:
        // The player who refused falls through to the empty result.
        if (isRequester)
            return texts("refuse_to_add_friend", answer.friendname);
    }
    return std::nullopt;
}

} // namespace quorvel
