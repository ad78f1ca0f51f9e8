/*
 * Runs the dialog as a loop of request, answer and fill. Tab changes, page turns and valid
 * searches send a request through m_friends; the answer's handler picks the panel or a message and
 * passes the records on in rows of three, whose cards fillCard draws. The uids in
 * m_friend_talk_list feed both the dot on the tab and the dots on the cards, so a change to that
 * list has to reach both. m_playerFills counts the fills of the players' list, so a late
 * add-friend answer can tell whether its card is still on view.
 */
#include "features/friend/FriendView.h"

#include "base/Utf8.h"
#include "routes/Lobby.h"
#include "routes/Shop.h"
#include "services/Services.h"
#include "stage/Action.h"
#include "ui/VipMarks.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

const QString selected = "common/btn_select_1.png";
const QString unselected = "common/btn_select_2.png";
const QString greyButton = "common/btn_gy_14.png";
const QString yellowButton = "common/btn_yl_14.png";
const QString addIcon = "friendHall/iconAddFriend.png";
const QString addedIcon = "friendHall/iconAddFriendGray.png";
// The ticker crosses one box width in this time, and rests at least this long with its start at the left edge.
constexpr Millis tickerCrossing = 5s;
constexpr Millis tickerRest = 2s;

// Cuts the flat list into rows in its own order. Seven records give rows of 3, 3 and 1, as a new
// row opens at index 0, 3 and 6; no records give no rows.
std::vector<std::vector<FriendRecord>> inRows(const std::vector<FriendRecord>& records)
{
    std::vector<std::vector<FriendRecord>> rows;
    for (size_t index = 0; index < records.size(); ++index) {
        if (index % FriendView::cardsInARow == 0)
            rows.emplace_back();
        rows.back().push_back(records[index]);
    }
    return rows;
}

} // namespace

FriendView::FriendView(Services& services, const Node& parent)
    : Dialog(services, "FriendView"), m_services(services), m_parent(parent),
      m_friendRows(find<CellList>("ScrollView_friend")), m_playerRows(find<CellList>("ScrollView_haoyou"))
{
    // The listeners of a line share the flag: exchange sets it and returns the old value, so a
    // line that another listener has taken is left alone here.
    services.friends.listLine.listen(this, [this](const TalkLine& line, bool& taken) {
        if (!std::exchange(taken, true))
            onSocketTips(line);
    });
    services.friends.friendDeleted.listen(this, [this](Uid deleted) { onUpdataFriend(deleted); });
    find("Panel_friend").hide();
    find("Panel_jinqi").hide();
    find("Text_des").hide();
    find("imgBtnSwitchLeft/imgRed").hide();
    // Only the friends have news.
    find("imgBtnSwitchRight/imgRed").hide();
    m_friendRows.setCells(find<Template>("Panel_row"), [this](const Node& cells, const Row& row, int) {
        for (int index = 0; index < cardsInARow; ++index) {
            const Node card = cells.find(QString("card%1").arg(index + 1));
            card.setVisible(index < std::ssize(row));
            if (index < std::ssize(row))
                fillCard(card, row[size_t(index)], true);
        }
    });
    m_playerRows.setCells(find<Template>("Panel_row"), [this](const Node& cells, const Row& row, int) {
        for (int index = 0; index < cardsInARow; ++index) {
            const Node card = cells.find(QString("card%1").arg(index + 1));
            card.setVisible(index < std::ssize(row));
            if (index < std::ssize(row))
                fillCard(card, row[size_t(index)], false);
        }
    });

    services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    find("Panel_bg").onTap([this] { clearDialog(); });
    find("imgBtnSwitchLeft").onTap([this] { changeTab(friends); });
    find("imgBtnSwitchRight").onTap([this] { changeTab(players); });
    find("Panel_gamed").onTap([this] { changeSubTab(recent); });
    find("Panel_mosheng").onTap([this] { changeSubTab(recommended); });
    services.ui.onClick(find("Button_huan"), [this] { refresh(); });
    find<EditBox>("TextField_search").onEdit([this](EditBox::Event event) {
        if (event == EditBox::Event::Ended)
            search();
    });

    // The status of an agreed request comes on a command of its own, and is taken as any other.
    services.link.listen<FriendStatusReply>(owner(), CMD::CLIENT_QUANZI_ADD_FRIEND_TONGYI, [this](const auto& reply) {
        if (const auto status = addFriendStatusOf(reply.status)) {
            m_friends.showStatus(*status);
            onAddStatus(*status);
        }
    });
    // m_curIndex already starts as friends, so this call gets through only because m_tabChosen is
    // still false; it sets the tab fronts and sends the first request.
    changeTab(friends);
    const QString limit = services.texts("friends_limit", services.userInfo.frientLimit);
    find<Label>("pnlTxtLimit/txtLimit1").setText(limit);
    find<Label>("pnlTxtLimit/txtLimit2").setText(limit);
    runTicker();
    // After the friend list's request.
    m_friends.clearRequests();
}

// Adds the unread chats passed in to those that onSocketTips may have noted since the constructor,
// skipping a uid that is there, so a friend stands in the list once.
void FriendView::onShow(const FriendData& data)
{
    for (const Uid uid : data.talks) {
        if (std::ranges::find(m_friend_talk_list, uid) == m_friend_talk_list.end())
            m_friend_talk_list.push_back(uid);
    }
    showFriendDot();
}

void FriendView::clear()
{
    m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::FriendTips);
}

void FriendView::runTicker()
{
    const Node box = find("pnlTxtLimit");
    const auto first = find<Label>("pnlTxtLimit/txtLimit1");
    const auto second = find<Label>("pnlTxtLimit/txtLimit2");
    const double width = box.width();
    const double textWidth = first.textSize().width();
    if (textWidth <= width) {
        // A note that fits stands still, at the list's right edge.
        first.setAnchor({1, 0.5});
        first.setPosition(width, first.position().y());
        second.hide();
        return;
    }
    // Two copies one text width apart: as the first leaves on the left, the second comes in from the right.
    const double gap = width / 2;
    const double span = textWidth + gap;
    // With a box of 400 and a text of 600 the gap is 200 and the span 800, so the move takes 5 s *
    // 800 / 400 = 10 s. The speed is thus the same for a text of any length.
    const Millis crossing = Millis(qint64(double(tickerCrossing.count()) * span / width));
    const double y = first.position().y();
    // Both labels rest and move for the same times, so they stay one span apart. After a move the
    // second stands at 0, where the first began, so putting both back to their starts shows no
    // jump.
    for (const auto& [label, start] : {std::pair(first, 0.0), std::pair(second, span)}) {
        label.setAnchor({0, 0.5});
        label.setPosition(start, y);
        label.run(repeatForever(sequence(delay(tickerRest), moveBy(crossing, {-span, 0}),
                                         call([label, start, y] { label.setPosition(start, y); }))));
    }
}

void FriendView::showFriendDot() const
{
    find("imgBtnSwitchLeft/imgRed").setVisible(!m_friend_talk_list.empty());
}

// Notes the sender before a card is refilled, since fillCard reads m_friend_talk_list to decide on
// the dot. On the players tab the cards can wait: going back to the friends requests their list
// again.
void FriendView::onSocketTips(const TalkLine& line)
{
    const Uid uid = line.uid;
    if (std::ranges::find(m_friend_talk_list, uid) == m_friend_talk_list.end())
        m_friend_talk_list.push_back(uid);
    showFriendDot();
    if (m_curIndex != friends)
        return;
    const auto& rows = m_friendRows.rows();
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (std::ranges::any_of(rows[size_t(index)], [uid](const FriendRecord& r) { return r.uid == uid; }))
            m_friendRows.list().refill(index);
    }
}

// Asks again for whichever list is open, as a player's card also depends on whether they are a
// friend. The recommended players start over from page 0; a typed search text stays in force for
// the other lists.
void FriendView::onUpdataFriend(Uid deleted)
{
    std::erase(m_friend_talk_list, deleted);
    showFriendDot();
    if (m_curIndex == players && m_JinQiType == recommended)
        m_mosCount = 0;
    requestOpenList(false);
}

void FriendView::changeTab(Tab tab)
{
    if (m_tabChosen && tab == m_curIndex)
        return;
    m_tabChosen = true;
    find("imgBtnSwitchLeft/front").setVisible(tab == friends);
    find("imgBtnSwitchRight/front").setVisible(tab == players);
    m_curIndex = tab;
    find("Button_huan").setVisible(tab == players && m_JinQiType == recommended);
    find("sp_search").show();
    if (tab == players && m_JinQiType == recommended)
        m_mosCount = 0;
    hideMessage();
    // Emptied before the request, because requestOpenList reads this box and would carry the old
    // text over to the new tab.
    find<EditBox>("TextField_search").setText({});
    requestOpenList(true);
}

void FriendView::changeSubTab(SubTab tab)
{
    if (tab == m_JinQiType)
        return;
    find<Picture>("Panel_gamed/bg").setPicture(tab == recent ? selected : unselected);
    find<Picture>("Panel_mosheng/bg").setPicture(tab == recommended ? selected : unselected);
    m_JinQiType = tab;
    find("Button_huan").setVisible(tab == recommended);
    find("sp_search").show();
    m_mosCount = 0;
    find<EditBox>("TextField_search").setText({});
    requestOpenList(true);
}

// Asks for the list of the open tab and sub-tab. The friends and the recent players are asked for
// with the typed text, whereas the recommended ones go by page and ignore it.
void FriendView::requestOpenList(bool overlay)
{
    const Read asking{.overlay = overlay, .timeOut = {}};
    const QString nick = find<EditBox>("TextField_search").text();
    if (m_curIndex == friends)
        m_friends.friendList(
            nick, [this](const FriendList& list) { onFriendList(list); }, asking);
    else if (m_JinQiType == recent)
        m_friends.recentPlayers(
            nick, [this](const FriendList& list) { onRecentList(list); }, asking);
    else
        m_friends.strangers(
            m_mosCount, [this](const FriendList& list) { onStrangerPage(list); }, asking);
}

// On the friends and recent lists the text goes along as it is. On the recommended players it has
// to be a user id, and an empty text there asks for the current page again.
void FriendView::search()
{
    const QString text = find<EditBox>("TextField_search").text();
    if (m_curIndex == friends || m_JinQiType == recent || text.isEmpty())
        return requestOpenList(false);
    if (!isUserId(text, m_services.config.APP_DEBUG))
        return emptyPlayers("friends_add_not_useless_id");
    m_friends.searchById(text.toLongLong(), [this](const auto& record) { onFound(record); },
                         {.overlay = false, .timeOut = {}});
}

bool FriendView::isUserId(const QString& text, bool debug)
{
    // The characters are compared with '0' to '9' and not tested by QChar::isDigit, which also
    // accepts the digits of other scripts.
    const bool digits = !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    return digits && (text.size() == idLength || (debug && text.size() == idLength - 1));
}

int FriendView::nextPage(int page, int total)
{
    // Pages count from 0 and the division rounds up. If a page held 10, a total of 25 would make 3
    // pages, so page 1 leads to 2 and page 2 back to 0. A total of 0 also gives 0.
    const int pages = (total + FriendService::pageSize - 1) / FriendService::pageSize;
    return page + 1 >= pages ? 0 : page + 1;
}

void FriendView::refresh()
{
    // The page is turned before the answer arrives, by the total that the last good answer left.
    // Until one has come the total is 0, and page 0 is asked for.
    m_mosCount = nextPage(m_mosCount, m_totalStrangerPlayers);
    m_friends.strangers(m_mosCount, [this](const FriendList& list) { onStrangerPage(list); },
                        {.overlay = false, .timeOut = {}});
}

void FriendView::showMessage(const QString& key) const
{
    const auto message = find<Label>("Text_des");
    message.setText(m_services.texts(key));
    message.show();
}

void FriendView::hideMessage() const
{
    find("Text_des").hide();
}

void FriendView::onFriendList(const FriendList& list)
{
    find("Panel_jinqi").hide();
    find("Panel_friend").hide();
    if (list.status == 1)
        return showMessage("Friend_tip_4");
    if (list.players.empty()) {
        find<Label>("Text_friend_des").setText(m_services.texts("online_friends", 0));
        showMessage("Friend_tip_4");
        m_friendRows.clear();
    } else {
        hideMessage();
        fill(m_friendRows, list.players);
        const auto online = std::ranges::count_if(list.players, [](const FriendRecord& r) { return r.state != 0; });
        find<Label>("Text_friend_des").setText(m_services.texts("online_friends", int(online)));
    }
    find("Panel_friend").show();
}

void FriendView::onRecentList(const FriendList& list)
{
    find("Panel_friend").hide();
    find("Panel_jinqi").show();
    if (list.status == 1)
        return showMessage("Friend_tip_1");
    // showPlayers hides the message line, so the message for an empty list has to come after it.
    // Which message it is depends on whether a search text was given.
    showPlayers(list.players, "recent_game_players");
    if (list.players.empty())
        showMessage(find<EditBox>("TextField_search").text().isEmpty() ? "Friend_tip_1" : "friends_add_not_useless_id");
}

void FriendView::onStrangerPage(const FriendList& list)
{
    if (list.status == 1) {
        showMessage("Friend_tip_13");
        return;
    }
    m_totalStrangerPlayers = list.total;
    showPlayers(list.players, "recomment_players");
    if (list.players.empty())
        showMessage("Friend_tip_13");
    find("Panel_friend").hide();
    find("Panel_jinqi").show();
}

void FriendView::onFound(const std::optional<FriendRecord>& record)
{
    if (!record)
        return emptyPlayers("friends_add_not_useless_id");
    find<EditBox>("TextField_search").setText({});
    FriendRecord found = *record;
    // The player's own record is marked as a friend in the copy, so that fillCard makes the add
    // button grey and untouchable and nobody can ask themselves.
    if (found.uid == m_services.userInfo.uid)
        found.isfriend = true;
    showPlayers({found}, "recomment_players");
}

// This way of emptying the list bypasses fill, so it raises m_playerFills itself to keep the count
// right for onAddStatus.
void FriendView::emptyPlayers(const QString& message)
{
    showMessage(message);
    ++m_playerFills;
    m_playerRows.clear();
    find<Label>("Text_jinqi_des").setText(m_services.texts("recomment_players", 0));
}

void FriendView::showPlayers(std::vector<FriendRecord> players, const char* header)
{
    hideMessage();
    find<Label>("Text_jinqi_des").setText(m_services.texts(header, int(players.size())));
    fill(m_playerRows, players);
}

void FriendView::fill(ListFiller<Row>& list, const std::vector<FriendRecord>& records)
{
    // Both lists come through here, told apart by address. The count is raised for the players'
    // list alone, as the add buttons stand on its cards and onAddStatus compares against it.
    if (&list == &m_playerRows)
        ++m_playerFills;
    list.fill(inRows(records));
}

QString FriendView::tableText(const FriendRecord& record) const
{
    switch (record.gameid) {
    case GameID::Hundred:
        return m_services.texts("Friend_Point_5");
    case GameID::DZPK:
        return m_services.texts("Friend_Point_Texas_Poker");
    case GameID::ZJH:
        break;
    default:
        return {};
    }
    static const std::map<int, const char*> classic{{1, "Friend_Point_2"}, {2, "Friend_Point_3"},
                                                    {3, "Friend_Point_6"}, {4, "Friend_Point_6"},
                                                    {5, "Friend_Point_7"}, {6, "Friend_Point_8"}};
    // Of the games above, ZJH alone gets this far. For subgameid 1 the level chooses the text: 3
    // and 4 both give Friend_Point_6, and a level outside 1 to 6, such as 9, falls back to
    // Friend_Point_2.
    switch (record.subgameid) {
    case 1:
        return m_services.texts(classic.contains(record.level) ? classic.at(record.level) : "Friend_Point_2");
    case 2:
        return m_services.texts("Friend_Point_10");
    case 3:
        return m_services.texts("Friend_Point_9");
    default:
        return {};
    }
}

// Draws one card for either list. A card can be filled again after a change, so visibility, faces
// and touch are set both ways each time and not just switched on.
void FriendView::fillCard(const Node& card, const FriendRecord& record, bool isFriendCard)
{
    const Node head = card.find("Image_icon");
    const Node picture = head.find("imgHead");
    m_services.heads.GetUserIcon(record.uid, record.fid, picture, picture.width() / 200,
                                 {picture.width() / 2, picture.height() / 2});
    // The record is captured by value, so a tap still has its data after the rows it came from
    // have been replaced.
    head.onTap([this, record, isFriendCard] {
        m_services.sound.playSound("sound_hall_click");
        m_Curuid = record.uid;
        m_services.functions.openUserInfoUi(record.uid, isFriendCard);
    });
    card.find<Label>("Text_name").setText(limitNickLength(record.nick, nickLength));
    const auto vip = card.find<Picture>("Image_vip");
    const auto badge = getVipStrLevel(record.vipvalid ? 1 : 0, record.viplevel);
    vip.setVisible(badge.has_value());
    if (badge)
        vip.setPicture(*badge);
    vip.onTap([this] { m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"}); });

    const auto status = card.find<Label>("Text_des");
    const auto follow = card.find<Button>("Button_genzhong");
    const bool seated = record.where() == FriendRecord::Where::Table;
    // The click is given first, as it makes a button touchable.
    m_services.ui.onClick(follow, [this, record] { m_friends.follow(record); });
    follow.setFace(seated ? yellowButton : greyButton);
    follow.setTouchEnabled(seated);
    // The grey picture for someone offline appears on friends and recommended players; recent
    // players go without it and show the last-seen text alone.
    card.find("Image_icon_grey")
        .setVisible(record.where() == FriendRecord::Where::Offline && (isFriendCard || m_JinQiType == recommended));
    if (record.where() == FriendRecord::Where::Lobby)
        status.setText(m_services.texts("Friend_Point_1"));
    else if (record.where() == FriendRecord::Where::Offline)
        status.setText(m_friends.lastSeen(record.login));
    else
        status.setText(tableText(record));

    const auto second = card.find<Button>("Button_talk");
    const auto icon = card.find<Picture>("Button_talk/imgIcon");
    const Node dot = card.find("Button_talk/Image_tips");
    if (isFriendCard) {
        second.setFace(yellowButton);
        second.setTouchEnabled(true);
        icon.setPicture("friendHall/iconTalk.png");
        dot.setVisible(std::ranges::find(m_friend_talk_list, record.uid) != m_friend_talk_list.end());
        m_services.ui.onClick(second, [this, record, dot] {
            // Opening the chat counts as reading it. The card's dot is hidden by hand because the
            // row is not refilled here, and the tab's dot is worked out from the shortened list.
            dot.hide();
            std::erase(m_friend_talk_list, record.uid);
            showFriendDot();
            m_services.dialogs.showDialog(routes::FriendTalkView,
                                          {.uid = record.uid, .fid = record.fid, .nick = record.nick});
        });
        return;
    }
    dot.hide();
    const bool asked = record.isapply || record.isfriend;
    m_services.ui.onClick(second, [this, record, second] { addFriend(record, second); });
    second.setFace(asked ? greyButton : yellowButton);
    second.setTouchEnabled(!asked);
    icon.setPicture(asked ? addedIcon : addIcon);
}

// The fill number is taken here, at the tap, and stored by the callback together with the uid. If
// the list is filled anew in between, the counts differ and onAddStatus leaves the new cards
// alone.
void FriendView::addFriend(const FriendRecord& record, const Node& button)
{
    m_friends.addFriend(
        record.uid, CMD::CLIENT_QUANZI_ADD_FRIEND_UI, [this](AddFriendStatus status) { onAddStatus(status); },
        [this, uid = record.uid, fill = m_playerFills] {
            m_curAddFriend = uid;
            m_curAddFriendFill = fill;
        },
        button);
}

// Both the callback given by addFriend and the status command listened for in the constructor end
// here. A success moves the recommended players on to their next page.
void FriendView::onAddStatus(AddFriendStatus status)
{
    if (status != AddFriendStatus::Success)
        return;
    // Compared before refresh, whose answer leads to a new fill and would change the outcome.
    const bool rebuilt = m_curAddFriendFill != m_playerFills;
    if (m_curIndex == players && m_JinQiType == recommended)
        refresh();
    // The card is found again by uid; one that the list has rebuilt meanwhile is left as it is.
    if (rebuilt)
        return;
    const auto& rows = m_playerRows.rows();
    for (int index = 0; index < std::ssize(rows); ++index) {
        Row row = rows[size_t(index)];
        for (FriendRecord& player : row) {
            if (player.uid == m_curAddFriend) {
                player.isapply = true;
                m_playerRows.update(index, row);
            }
        }
    }
}

} // namespace quorvel
