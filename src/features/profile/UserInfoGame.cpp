/*
 * Shows a player's profile at the table and turns taps on it into messages to that table. onShow
 * stores the opener's data and asks for the record; updateView then fills the win rate, the best
 * hand, the friend buttons and one strip, which holds faces on the own profile and props on
 * another player's. Both strips use the same list view, cell template and fitStrip. The stored
 * data must be in place before the request, because chipsOf and updateView read it, and its table
 * may be null.
 */
#include "features/profile/UserInfoGame.h"

#include "routes/Table.h"
#include "routes/Tips.h"
#include "services/VipInfo.h"
#include "table/CardSprite.h"
#include "ui/RichLabel.h"
#include "ui/VipMarks.h"
#include "wire/Commands.h"

#include <QJsonArray>

#include <cmath>

namespace quorvel {
namespace {

constexpr double cardScale = 0.5;
// The cards' centres across the fan, in points from its middle.
constexpr double cardStep = 28;
constexpr int cellOpacity = 230;
// Props are drawn at this scale too.
constexpr double faceScale = 0.7;
constexpr double vipFaceScale = 0.6;
const QString headerStyle = "<default color=#BF897E size=28/>";

} // namespace

UserInfoGame::UserInfoGame(Services& services) : ProfileDialog(services, "UserInfoGame")
{
    // Until the record tells whether the viewed player is a friend, neither button can be right,
    // so both start hidden.
    showFriendButtons(false, false);
    find("imgBestHand").hide();
    services.ui.onClick(find("btnAddFriend"), [this] { addFriend(); });
    services.ui.onClick(find("btnDelFriend"), [this] { deleteFriend(); });
    // Once for the dialog, before the record that its opening asks for: the answer refreshes the player's SVIP marks.
    askSvipState(services, m_request);
}

void UserInfoGame::onShow(const TableProfileData& data)
{
    m_data = data;
    // A uid of 0 opens the player's own profile, and updateView then takes its own-seat branch.
    open(data.uid ? data.uid : m_services.userInfo.uid, data.onRefreshCb);
}

// Null when the opener gave no table, so callers test the result before using it.
TableTalk* UserInfoGame::table() const
{
    return m_data.table.get();
}

std::vector<double> UserInfoGame::fanOf(size_t cards)
{
    if (cards == 3)
        return {-15, 0, 19};
    if (cards == 5)
        return {-20, -9, 0, 10, 20};
    // An empty fan also makes showBestHand hide the whole hand, so a record with 0 or 4 cards
    // draws nothing.
    return {};
}

std::vector<int> UserInfoGame::recentFaces(GameDataUtil& gameData)
{
    // The list is saved oldest first and read backwards below: the seed 1, 2, 5, 8, 11, 9, 15
    // comes out as 15, 9, 11, 8, 5, 2, 1.
    QJsonArray saved = gameData.getGameData<Json>("imageFace").value().toArray();
    if (saved.isEmpty()) {
        for (const int face : firstFaces)
            saved.append(face);
        gameData.setGameData("imageFace", Json(saved));
    }
    std::vector<int> newestFirst;
    for (qsizetype i = saved.size() - 1; i >= 0; --i) {
        // toInt gives 0 for an entry that is not a number, so such entries drop out here together
        // with zero and negative ids.
        if (const int face = saved[i].toInt(); face > 0)
            newestFirst.push_back(face);
    }
    return newestFirst;
}

void UserInfoGame::updateView(const Profile& profile)
{
    ProfileDialog::updateView(profile);
    find<Label>("txtWinPercent").setText(profile.winpercent);
    showFriendButtons(!profile.isFriend, profile.isFriend);
    showBestHand(m_data.isDZPK ? profile.texasMaxcards : profile.maxcards);
    // This has to follow the friend buttons set above: the own record with isFriend false would
    // otherwise leave the add button showing.
    if (viewedUid() == m_services.userInfo.uid) {
        showFriendButtons(false, false);
        showHeader(headerStyle + m_services.texts.markup("zjh_recently_use_emoji"));
        showFaces();
    } else {
        const TableTalk* talk = table();
        // Without a table the header falls back to a price of 100 and no free throws. With 3 free
        // throws it shows that count instead of the price.
        const Chips price = talk ? talk->getImageGold() : 100;
        const int free = talk ? talk->getFreeImage() : 0;
        showHeader(headerStyle + (free > 0 ? m_services.texts.markup("zjh_free_magic_emoji", free)
                                           : m_services.texts.markup("zjh_cost_magic_emoji",
                                                                     m_services.formats.number_format(price))));
        showProps();
    }
    showSVipMark(profile.svipLevel);
}

void UserInfoGame::showBestHand(const std::vector<Card>& cards) const
{
    const std::vector<double> fan = fanOf(cards.size());
    const Node place = find("pnlCards");
    // Cards from an earlier call go first, or a second record would lay its hand over the old one.
    place.removeAllChildren();
    find("imgBestHand").setVisible(!fan.empty());
    // The middle index centres the fan: 3 cards give 1 and offsets of -28, 0 and 28; 5 cards give
    // 2 and offsets from -56 to 56. With no cards the unsigned subtraction wraps, but the fan is
    // then empty and the loop never uses the value.
    const double middle = double(cards.size() - 1) / 2;
    for (size_t i = 0; i < fan.size(); ++i) {
        const CardSprite card = CardSprite::make(stage(), cards[i]);
        place.addChild(card);
        card.setScale(cardScale);
        card.setRotation(fan[i]);
        card.setPosition(place.width() / 2 + (double(i) - middle) * cardStep, place.height() / 2);
    }
}

void UserInfoGame::showHeader(const QString& markup)
{
    m_header.remove();
    const Node place = find("pnlFaceTitle");
    const auto header = place.add<RichLabel>(stage(), markup);
    header->setAnchor(anchor::left);
    header->setPosition(0, place.height() / 2);
    // Kept so that the next call can remove this line before adding its own.
    m_header = *header;
}

void UserInfoGame::showFaces()
{
    const ListView strip = find<ListView>("lvFace");
    strip.clear();
    const Template cell = find<Template>("pnlFaceItem");
    const std::vector<int> faces = recentFaces(m_services.gameData);
    for (const int face : faces) {
        const Node made = strip.append(cell);
        const Picture background = made.find<Picture>("bg");
        background.setPicture("Hall/common/icon_square_1.png");
        background.setOpacity(cellOpacity);
        // Face 103 is VIP face 3 and loads VIPFace/3.png, while face 100 is still an ordinary one
        // and loads chat/face/100.png.
        const bool vip = face > vipFaceBase;
        const Picture picture = made.find<Picture>("img");
        picture.setPicture(vip ? QString("VIPFace/%1.png").arg(face - vipFaceBase)
                               : QString("chat/face/%1.png").arg(face));
        picture.setScale(vip ? vipFaceScale : faceScale);
        m_services.ui.onClick(made, [this, face] { sendImage(face); });
    }
    fitStrip(int(faces.size()));
}

void UserInfoGame::showProps()
{
    const ListView strip = find<ListView>("lvFace");
    strip.clear();
    const Template cell = find<Template>("pnlFaceItem");
    // Props count from 1, and the same number names the picture and goes to the table.
    for (int prop = 1; prop <= propCount; ++prop) {
        const Node made = strip.append(cell);
        made.find<Picture>("bg").setPicture("Hall/common/icon_circle_1.png");
        made.find<Picture>("img").setPicture(QString("image/game_image_%1.png").arg(prop));
        made.find<Picture>("img").setScale(faceScale);
        m_services.ui.onClick(made, [this, prop] { sendImageFace(prop); });
    }
    fitStrip(propCount);
}

// Sizes the strip to its cells, measuring the first one, so it must run after the cells are added.
// With cells 80 wide and spacing 10, a step is 90 and 9 cells need 9 * 90 - 10 = 800, as no gap
// follows the last. A strip 700 wide then becomes floor(710 / 90) = 7 cells, or 620, and scrolls.
void UserInfoGame::fitStrip(int cells) const
{
    const ListView strip = find<ListView>("lvFace");
    const std::vector<Node> made = strip.rows();
    if (made.empty())
        return;
    const double spacing = strip.get("spacing").toDouble();
    const double step = made.front().width() + spacing;
    const double needed = cells * step - spacing;
    if (needed < strip.width()) {
        strip.setSize({needed, strip.height()});
        strip.setScrollEnabled(false);
        return;
    }
    // Whole cells only, and the rest scroll in: a cell cut at the edge reads as a broken picture.
    strip.setSize({std::floor((strip.width() + spacing) / step) * step - spacing, strip.height()});
}

void UserInfoGame::sendImage(int face)
{
    TableTalk* talk = table();
    if (face > vipFaceBase) {
        // The membership is checked before the table, so a non-member gets the hint even without
        // one. A member tapping face 103 sends VIP face 3. The dialog closes on every path.
        if (getVipLevel(m_services.userInfo.vip) > 0) {
            if (talk)
                talk->onSocketChat(ChatType::VipFace, face - vipFaceBase, {}, 0);
        } else {
            m_services.ui.showToast(m_services.texts("chat_vip_tips_2"));
        }
    } else if (talk) {
        talk->onSocketChat(ChatType::Face, face, {}, 0);
    }
    clearDialog();
}

void UserInfoGame::sendImageFace(int prop)
{
    TableTalk* talk = table();
    if (talk && talk->IsZhan()) {
        m_services.ui.showToast(m_services.texts("cannot_use_the_magic_expression"));
        return clearDialog();
    }
    // Charged once for each throw, by the table's server; the table shows the throw when it is broadcast.
    if (talk)
        talk->onSocketChat(ChatType::Prop, prop, {}, viewedUid());
    clearDialog();
}

// The request is sent from the callback given to confirmFee, not from the tap itself. That
// callback also closes the dialog, with or without a table.
void UserInfoGame::addFriend()
{
    m_friends.confirmFee(owner().guard([this, table = m_data.table] {
        if (table)
            table->sendAddFriend(viewedUid());
        clearDialog();
    }));
}

void UserInfoGame::deleteFriend()
{
    const auto confirmed = owner().guard([this](auto) {
        // Runs only after the tip's OK. The buttons swap once the service reports the deletion;
        // otherwise the delete button stays, and the dialog stays open either way.
        m_friends.deleteFriend(viewedUid(), find("btnDelFriend"), [this](bool deleted) {
            if (deleted)
                showFriendButtons(true, false);
        });
    });
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts("Friend_tip_5"), .btnList = TipsData::twoButtons(), .cbOk = confirmed});
}

void UserInfoGame::showFriendButtons(bool add, bool remove) const
{
    find("btnAddFriend").setVisible(add);
    find("btnDelFriend").setVisible(remove);
}

} // namespace quorvel
