/*
 * Fills the pictures of the five share cards. Each onShow() writes its own numbers, texts and
 * cards first and calls the base's init() last, because init() starts the countdown to the
 * capture. Four of the cards show the player's own name and head from `userInfo`; the rank card
 * takes them from its data, and it alone replaces closeCard().
 */
#include "features/share/ShareCards.h"

#include "features/share/ShareRules.h"
#include "services/Services.h"

#include <QFile>

namespace quorvel {
namespace {

constexpr double cardLift = 10;
constexpr double liftOfTheSmallFan = 15;
constexpr int firstMedalPicture = 31;
constexpr int lastMedalPlace = 3;
// Three aces, the highest code that names a hand.
constexpr int highestHand = 11;
const QString handFolder = "Hall/Share/";

// A number between the two fixed texts of its line.
void fillLine(const Node& line, const QString& number)
{
    line.find<Label>("txtNum").setText(number);
}

} // namespace

void ShareWinLayer::onShow(const ShareData& data)
{
    const Node picture = find("imgCard");
    picture.find<Label>("BitmapFontLabel_top").setText(QString::number(data.xrowwin));
    picture.find<Label>("BitmapFontLabel_num").setText(QString::number(data.xrowwintime));
    const UserInfo& self = m_services.userInfo;
    init(picture, self.uid, self.headIcon, self.nick);
}

void ShareCardTypeLayer::onShow(const ShareData& data)
{
    const Node picture = find("imgCard");
    // ShareUserInfo uses the same layout and does the reverse, so both cards set the two panels
    // explicitly.
    picture.find("pnlInfo").hide();
    picture.find("pnlType").show();
    fillLine(picture.find("pnlType/lineBeat"), QString::number(data.beatnum));
    fillLine(picture.find("pnlType/lineWin"), m_services.formats.getStringGoldToBairen(data.winmoney));
    picture.find<Picture>("imgType").setPicture(handPicture(handFolder, data.cardtype));
    drawCards(m_services.stage, picture.find("pnlCards"), data.cardlist, cardLift);
    const UserInfo& self = m_services.userInfo;
    init(picture, self.uid, self.headIcon, self.nick);
}

void ShareWinAndCTLayer::onShow(const ShareData& data)
{
    const Node picture = find("imgCard");
    picture.find<Label>("txtStreak").setText(QString::number(data.xrowwintime));
    picture.find<Label>("BitmapFontLabel_top").setText(QString::number(data.xrowwin));
    fillLine(picture.find("lineWin"), m_services.formats.getStringGoldToBairen(data.winmoney));
    // The cards are drawn at 0.7 of their size while the fan's step stays the same, and the middle
    // one is lifted by 15 instead of 10.
    drawCards(m_services.stage, picture.find("pnlCards"), data.cardlist, liftOfTheSmallFan, cardScale);
    // The hand by its name under its cards; a code that names no hand leaves the cards alone.
    const bool known = data.cardtype >= 0 && data.cardtype <= highestHand;
    // The range is checked before the name is asked for: 11 still gets its name, 12 or -1 gets an
    // empty text.
    picture.find<Label>("txtHand").setText(known ? m_services.formats.getCardTypeString(data.cardtype) : QString());
    const UserInfo& self = m_services.userInfo;
    init(picture, self.uid, self.headIcon, self.nick);
}

void ShareRankLayer::onShow(const ShareRankData& data)
{
    // Places 1 to 3 use the medal picture. Anything else, zero and negative ranks included, goes
    // to the plain one with a written place.
    const bool medalled = data.rank >= 1 && data.rank <= lastMedalPlace;
    const Node picture = find(medalled ? "imgCardTop" : "imgCard");
    // The layout holds both pictures, so the unused one must be hidden before the capture.
    find(medalled ? "imgCard" : "imgCardTop").hide();
    picture.find<Label>("txtDes").setText(m_services.texts(rankLineKey(data.Ftype, data.FriendType)));
    picture.find<Label>("txtMoney").setText(m_services.formats.getStringToBairen(data.money));
    // Place 1 gives picture 31, place 2 gives 31 + 2 - 1 = 32 and place 3 gives 33.
    if (medalled)
        picture.find<Picture>("imgMedal")
            .setPicture("Hall/Share/Share_Game_info" + QString::number(firstMedalPicture + data.rank - 1) + ".png");
    else
        picture.find<Label>("txtRank").setText(placeText(data.rank, m_services.texts("share_place_suffix")));
    // The head and name are those of the ranked entry, which need not be the player's own.
    init(picture, data.uid, data.fid, data.name);
}

// Runs from the close button alone: save() and a failed capture call clearDialog() directly, so a
// file that was just saved is not deleted here.
void ShareRankLayer::closeCard()
{
    // The path is still empty if no capture has succeeded.
    if (!imagePath().isEmpty() && QFile::exists(imagePath()))
        QFile::remove(imagePath());
    clearDialog();
}

void ShareUserInfo::onShow(const Profile& profile)
{
    const Node picture = find("imgCard");
    picture.find<Label>("txtHeading").setText(m_services.texts("share_records_heading"));
    picture.find<Picture>("imgType").setPicture("Hall/Share/Share_Game_info37.png");
    picture.find("pnlType").hide();
    const Node info = picture.find("pnlInfo");
    info.show();
    const Formats& formats = m_services.formats;
    info.find<Label>("txtGames").setText(formats.getStringGoldToBairen(profile.playcnt));
    info.find<Label>("txtWeekWin").setText(formats.getStringGoldToBairen(profile.weekwin));
    info.find<Label>("txtRoundMax").setText(formats.getStringGoldToBairen(profile.roundwinmax));
    info.find<Label>("txtMaxChips").setText(formats.getStringGoldToBairen(profile.maxchips));
    // With fewer than three best cards, the remaining places show backs.
    drawCards(m_services.stage, picture.find("pnlCards"), profile.maxcards, cardLift);
    const UserInfo& self = m_services.userInfo;
    init(picture, self.uid, self.headIcon, self.nick);
}

} // namespace quorvel
