// The social half of GameSceneBase: chat, thrown props, friend requests and the share banner.
#include "table/GameSceneTalk.h"

#include "routes/Read.h"
#include "table/GameSceneBase.h"

#include "routes/Share.h"
#include "services/Services.h"
#include "stage/Action.h"
#include "table/FriendNotices.h"
#include "table/PropFlight.h"
#include "table/SystemDealer.h"
#include "ui/RichLabel.h"
#include "wire/Hundreds.pb.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

namespace pb = PrivateConfig_pb;

namespace {

// A card's number is its place in this list counted from 1: isShareImage gives that number out and
// ShareSelfTips turns it back into a card, so both depend on the one order. When two cards are
// open at once, the earlier entry wins.
constexpr std::array shareCards{routes::ShareWinLayer, routes::ShareCardTypeLayer, routes::ShareWinAndCTLayer};

// Reads the four fields that the room's and the Hundreds table's broadcasts have in common,
// whichever message type comes. Each listener adds the fields of its own message afterwards.
ChatLine decodeLine(const auto& message, const QStringList& phrases)
{
    ChatLine line{.type = ChatType(message.chattype()),
                  .uid = message.theuid(),
                  .number = message.chatnum(),
                  .text = fromWire(message.context())};
    // A phrase goes by its number, looked up in the list that the caller passes. The room and the
    // Hundreds table pass different lists, so the number means something only together with the
    // right one.
    if (line.type == ChatType::Phrase)
        line.text = QuickTalk::phraseAt(phrases, line.number, line.text);
    return line;
}

// Puts the notice in place of the JSON text that the line came with; false when that does not read.
bool composeRedPacket(ChatLine& line, const Services& services)
{
    const auto notice = RedPacketNotice::decode(line.text);
    if (!notice)
        return false;
    // Still counts as composed, so the caller shows the line. The words are cleared first, or the
    // raw JSON would appear in the chat.
    if (notice->sender == RedPacketNotice::Unknown) {
        line.text.clear();
        return true;
    }
    const bool fromDealer = notice->sender == RedPacketNotice::Dealer;
    line.text = services.texts.getLocalLanguage(fromDealer ? "send_hongbao" : "send_all", notice->values);
    // For the dealer the nick and the head that came with the message are overwritten, so the
    // caller has to fill both in before it calls this.
    if (fromDealer) {
        line.nickName = services.texts("hundreds_dealer");
        line.fid = systemDealerHead(services);
    }
    return true;
}

// Waits above the top edge, slides into sight, and goes after four seconds in all.
Node dropBanner(const Node& parent, Point topCentre)
{
    const Picture banner = parent.add<Picture>("friend/game_friend_frame.png");
    banner.setName("banner");
    banner.setZOrder(10000);
    // The banner starts half its height above the given point and later moves down by its whole
    // height, which leaves it hanging just below the edge.
    banner.setPosition(topCentre + Point(0, banner.height() / 2));
    banner.hide();
    // The first half second passes hidden, the slide takes another half, and three seconds of rest
    // make up the four. The banner then removes itself, so no caller has to keep the node.
    banner.run(sequence(delay(500ms), appear(), moveBy(500ms, {0, -banner.height()}), delay(3s), removeSelf()));
    return banner;
}

// Heights count upwards from the foot of the design area, so its full height is the top edge.
constexpr Point topOfDesignArea{designCentre.x(), designSize.height()};
constexpr Point bannerLift{0, 3};

} // namespace

std::optional<RedPacketNotice> RedPacketNotice::decode(const QString& text)
{
    const auto packet = Json::parse(text.toUtf8());
    if (!packet || !packet->isObject())
        return std::nullopt;
    // Only 0 and 1 name a known sender. For anything else the packet is kept as Unknown and its
    // values are not read, since no notice will be worded from them.
    const auto sender = intIn((*packet)["isSys"], 0, 1);
    if (!sender)
        return RedPacketNotice{.sender = Unknown};
    RedPacketNotice notice{.sender = *sender == 1 ? Dealer : Player};
    for (const Json& value : (*packet)["paras"].items()) {
        // Checked before the append, so of six values the first four are taken and the loop ends
        // at the fifth.
        if (notice.values.size() == mostValues)
            break;
        // A value of the wrong kind leaves an empty string rather than a gap: with a list in
        // second place, the third value still stands third and fills its own slot in the notice.
        notice.values.append(value.isText() || value.isNumber() ? textOf(value, longestValue) : QString());
    }
    return notice;
}

void GameSceneBase::onSocketChat(ChatType type, int number, const QString& text, Uid atUid)
{
    // Nothing is drawn here. The own line comes back with the broadcast like those of the others,
    // which is why the listeners compare its uid with the own one.
    pb::UserChatPB chat;
    chat.set_chattype(static_cast<int>(type));
    chat.set_chatnum(number);
    chat.set_context(toWire(text));
    chat.set_atuid(atUid);
    m_request.tell(CMD::ZJH_SUB_CHAT_CMD, chat, {.whenDown = WhenDown::Toast});
}

void GameSceneBase::listenToRoomChat()
{
    // Both listeners take the same command but parse it as different message types, so a table
    // needs the one that fits its kind. A chat type that no branch names is dropped.
    m_services.link.listen<pb::UserChatBroadPB>(this, CMD::ZJH_SUB_CHAT_BROAD_CMD, [this](const auto& message) {
        ChatLine line = decodeLine(message, m_services.quickTalk.getNormalMsg());
        line.atUid = message.atuid();
        if (line.type == ChatType::Text || line.type == ChatType::Phrase) {
            Chat(line);
        } else if (line.type == ChatType::Face || line.type == ChatType::VipFace) {
            showFace(line);
        } else if (line.type == ChatType::Voice) {
            Chatyuyin();
        } else if (line.type == ChatType::Prop) {
            // The broadcast reaches the whole table, so freemagic is taken over only when the own
            // throw comes back. Another player's throw leaves the own value as it is.
            if (line.uid == m_services.userInfo.uid)
                setFreeImage(message.freemagic());
            ChatImageface(line.uid, line.number, line.atUid, message.money());
        }
    });
}

void GameSceneBase::listenToHundredsChat()
{
    // Voice and props have no branch here and are passed over at this table.
    m_services.link.listen<Hundreds_pb::UserChatBroadPB>(
        this, CMD::ZJH_SUB_CHAT_BROAD_CMD, [this](const auto& message) {
            ChatLine line = decodeLine(message, m_services.quickTalk.getHundredMsg());
            // Set before the red packet is composed, because a packet from the dealer replaces
            // this head and nick with the dealer's.
            line.fid = fromWire(message.fid());
            line.nickName = fromWire(message.nickname());
            line.hongbao = message.hongbao();
            // The order of the tests below matters: composeRedPacket rewrites the line, so it runs
            // only once the type is known to be a red packet. If the text does not read, it
            // returns false and the line is not shown.
            if (line.type == ChatType::Face || line.type == ChatType::VipFace)
                showFace(line);
            else if (line.type == ChatType::Text || line.type == ChatType::Phrase ||
                     (line.type == ChatType::RedPacket && composeRedPacket(line, m_services)))
                Chat(line);
        });
}

void GameSceneBase::showFace(const ChatLine& line)
{
    const bool isVip = line.type == ChatType::VipFace;
    // Only the own faces are noted in the game data, and only when they come back from the server,
    // not when they are sent.
    if (line.uid == m_services.userInfo.uid)
        m_services.gameData.setFaceImage(line.number, isVip);
    if (isVip)
        ChatVipImage(line);
    else
        ChatImage(line);
}

void GameSceneBase::playHongDong(Point from, Point to, int prop) const
{
    // A number outside 1 to propCount does nothing, as throwProp checks it before it looks the
    // prop up.
    throwProp(layout(), m_services.sound, from, to, prop);
}

void GameSceneBase::sendAddFriend(Uid uid)
{
    pb::ClientAddFriendReqPB request;
    request.set_friendid(uid);
    // It costs a fee: a second one goes only once the table has told of the first. The table's notice is the answer,
    // read as every notice of a friend request is.
    m_request.change<pb::ServerAddFriendReqPB>(
        CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ, request,
        [this](const pb::ServerAddFriendReqPB& notice) { onFriendRequest(notice); },
        {.hold = Held::none(), .replyOn = CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ});
}

void GameSceneBase::listenToFriendRequests()
{
    m_services.link.listen<pb::ServerAddFriendReqPB>(this, CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ,
                                                     [this](const auto& request) { onFriendRequest(request); });
}

void GameSceneBase::onFriendRequest(const pb::ServerAddFriendReqPB& request)
{
    // Filled by position: both ids, both names in the same order, then the status, which
    // createFriendView reads as the code. Swapping two of a kind would still compile.
    createFriendView({request.fromid(), request.friendid(), fromWire(request.nickname()),
                      fromWire(request.friendname()), request.status()});
}

void GameSceneBase::createFriendView(const FriendMessage& request)
{
    // Code 0 alone leads to addFriend, with the fee from the own user record. This comes before
    // the notice and does not depend on whether one is shown.
    if (request.code == 0)
        addFriend(request.fromid, request.friendid, m_services.userInfo.friendAddCost);

    const bool asToast = m_kind == TableKind::Hundreds;
    // The form has to match where the words end up: a toast takes plain text, while the banner's
    // rich label reads markup. Without a notice for this request nothing is shown.
    const auto notice = requestNotice(m_services.texts, request, m_services.userInfo.uid,
                                      asToast ? NoticeForm::Plain : NoticeForm::Markup);
    if (notice && asToast) {
        // The toast needs no seat check. The banner below appears only when the table knows the
        // player who was asked.
        m_services.ui.showToast(*notice, UiMgr::top);
    } else if (notice && getUserInfoByUid(request.friendid)) {
        const Node banner = dropBanner(layout(), topOfDesignArea);
        // The leading tag sets white at size 26 for the words that the notice does not style
        // itself.
        const auto text = banner.add<RichLabel>(stage(), "<default color=#FFFFFF size=26/>" + *notice);
        text->setAnchor(anchor::centre);
        text->setPosition(banner.centre() + bannerLift);
    }
}

int GameSceneBase::isShareImage() const
{
    // Counts along with the list, so if only the second card is open the result is 2. Zero is left
    // to mean that none is open.
    for (int number = 1; const auto& card : shareCards) {
        if (m_services.dialogs.isDialogExist(card))
            return number;
        ++number;
    }
    return 0;
}

void GameSceneBase::ShareSelfTips(int shareCard) const
{
    // This banner hangs on the scene itself and not on the layout, so the scene's offset from the
    // stage fit has to be added to the design position.
    const Node banner = dropBanner(*this, stage().fit().ScenePoint() + topOfDesignArea);
    m_services.sound.playSound("bairen/sound_caozuo");

    const Label text = banner.add<Label>(m_services.texts("Share_String3"), 26, QColor(255, 205, 68));
    text.setFitWidth(590);
    text.setAnchor(anchor::left);
    text.setPosition(Point(105, banner.centre().y()) + bannerLift);

    const Picture back = banner.add<Picture>("Share/Share_back_table.png");
    back.setName("btnBackToTable");
    // The button stands 30 further to the right in English.
    back.setPosition(banner.centre() + bannerLift +
                     Point(m_services.config.language == Language::English ? 350 : 320, 0));
    // The tap keeps the dialogs and the banner's handle, not the scene. A card number of 0, as
    // isShareImage gives when none is open, closes no card and only takes the banner away; the
    // range check also guards the index.
    back.onTap([&dialogs = m_services.dialogs, banner, shareCard] {
        if (shareCard >= 1 && shareCard <= std::ssize(shareCards))
            dialogs.clearDialog(shareCards[shareCard - 1]);
        banner.remove();
    });
}

} // namespace quorvel
