/*
 * Shows a player's profile, filled from a record asked of the server. open hides the dialog and
 * sends the request; the reply is kept in m_record, drawn by updateView, and only then is the
 * dialog shown. The name on screen and the one passed to a transfer both come from that record.
 * Closing runs the callback that open was given, once.
 */
#include "features/profile/ProfileDialog.h"

#include "base/Utf8.h"
#include "features/profile/HeadIconLayer.h"
#include "routes/Shop.h"
#include "routes/Transfer.h"
#include "services/Services.h"
#include "ui/RichLabel.h"
#include "ui/VipMarks.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// The round head is 200 points across at scale 1.
constexpr double headScale = 0.8;
constexpr double svipMarkScale = 0.8;

} // namespace

ProfileDialog::ProfileDialog(Services& services, const QString& layoutStem)
    : Dialog(services, layoutStem), m_services(services)
{
    // The table's profile has none of the four statistics but the hands played.
    m_maxChipsSize = findIfAny<Label>("txtMaxChips").fontSize();
    // Hidden until updateView knows the region and the VIP state.
    find("imgFlag").hide();
    find("imgVip").hide();
    find("btnTransfer").setVisible(services.switches.isTransCoinMainSwitch());
    // A tap on the head does nothing until the first record has come and set m_headTappable.
    m_headFrame.onTap([this] {
        if (m_headTappable)
            showViewer();
    });
    services.ui.onClick(find("btnCopy"), [this] { copyId(); });
    find("imgVip").onTap([this] { m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"}); });
    services.ui.onClick(find("btnTransfer"), [this] { transfer(); });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void ProfileDialog::open(Uid uid, Callback onRefreshCb)
{
    hide();
    m_uid = uid;
    m_onRefreshCb = std::move(onRefreshCb);
    // The dialog may be opened again for another player, so the former id goes before the new one
    // is added.
    m_idLabel.remove();
    const Node place = find("pnlId");
    const auto id = place.add<RichLabel>(stage(), m_services.texts.markup("user_info_id", QString::number(uid)));
    id->setAnchor(anchor::left);
    id->setPosition(0, place.height() / 2);
    m_idLabel = *id;
    // The dialog stays unseen until a record comes. Other screens ask the same command, so a silent server must not
    // keep this request first in line for as long as the dialog lives: it gives up after the usual time-out.
    m_request.read<Profile>(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", uid),
                            [this](const Profile& profile) { onReceiverMessageGetUserInfo(profile); },
                            {.replyOn = CMD::SERVER_GET_OTHER_USERINFO});
}

void ProfileDialog::onReceiverMessageGetUserInfo(const Profile& profile)
{
    // Kept before updateView, because shownName reads the name from m_record and gives an empty
    // text without it.
    m_record = profile;
    m_savedSignature = profile.signature;
    updateView(profile);
    show();
    m_headTappable = true;
}

void ProfileDialog::updateView(const Profile& profile)
{
    const Formats& formats = m_services.formats;
    find<Label>("txtName").setText(shownName());
    const Picture flag = find<Picture>("imgFlag");
    flag.setPicture(flagOf(profile.region));
    flag.show();
    find<Picture>("imgSex").setPicture(profile.isMale() ? "common/icon_gender_man.png"
                                                        : "common/icon_gender_woman.png");
    showHead(profile.fid);
    find<Label>("txtChips").setText(formats.number_format(chipsOf(profile)));
    find<Label>("txtSign").setText(profile.signature.isEmpty() ? emptySignature() : profile.signature);
    const Picture vip = find<Picture>("imgVip");
    const auto badge = vipBadgeOf(profile.vip);
    if (badge)
        vip.setPicture(*badge);
    vip.setVisible(badge.has_value());
    // Looked up by findIfAny, as a layout may lack these labels; a missing one is passed over.
    if (const Label played = findIfAny<Label>("txtPlayCnt"))
        played.setText(formats.number_format(profile.playcnt));
    if (const Label week = findIfAny<Label>("txtWeekWin"))
        week.setText(formats.number_format(profile.weekwin));
    if (const Label best = findIfAny<Label>("txtRoundWinMax"))
        best.setText(formats.number_format(profile.roundwinmax));
    if (const Label most = findIfAny<Label>("txtMaxChips")) {
        most.setText(formats.number_format(profile.maxchips));
        // Counted from the layout's size kept by the constructor, not from the present one, so
        // repeated updates do not shrink the text further.
        most.setFontSize(m_maxChipsSize - maxChipsShrink(profile.maxchips, m_services.config.language));
    }
}

// A badge needs valid to be 1 and a level from 1 to 3; a missing level counts as 0. Level 2 gives
// "common/icon_Vip_Title_2.png", level 4 gives none.
std::optional<QString> ProfileDialog::vipBadgeOf(const Vip& vip) const
{
    const int level = vip.level.value_or(0);
    if (vip.valid != 1 || level < 1 || level > 3)
        return std::nullopt;
    return "common/icon_Vip_Title_" + QString::number(level) + ".png";
}

QString ProfileDialog::emptySignature() const
{
    return m_services.texts("did_not_write_anything");
}

// The head is asked for twice: once for the round frame, and once whole, for the viewer. A failed
// load leaves m_wholeHead unchanged.
void ProfileDialog::showHead(const QString& url)
{
    m_services.ui.GetUserIcon(m_uid, url, m_headFrame.find("imgHead"), headScale, m_headFrame.centre());
    m_services.heads.loader.loadAndCacheImage(this, m_uid, url, [this](const LoadedImage& image) {
        if (image.ok())
            m_wholeHead = image.texture;
    });
}

void ProfileDialog::showSVipMark(int level, bool downgraded)
{
    // The former mark goes first, so calling again replaces it. Level 0 shows no mark unless the
    // player was downgraded.
    m_svipMark.remove();
    if (level <= 0 && !downgraded)
        return;
    // Over the top of the head: the VIP badge holds its foot.
    m_svipMark =
        getHeadSVipLv(stage(), level, downgraded, {m_headFrame.width() / 2, m_headFrame.height() - 30}, svipMarkScale);
    m_headFrame.addChild(m_svipMark);
}

// Changes the record alone; the label follows at the next updateView.
void ProfileDialog::renamed(const QString& nick)
{
    if (m_record)
        m_record->nick = nick;
}

QString ProfileDialog::shownName() const
{
    return m_record ? limitNickLength(m_record->nick, nickLength) : QString();
}

// A region without a known district falls back to "firstLoginPop/other.png".
QString ProfileDialog::flagOf(int region)
{
    return "firstLoginPop/" + getDistrictByCode(region).value_or("other") + ".png";
}

// Points taken off the font so that long amounts fit. The larger limits are tested first. 25
// billion takes off 4, or nothing in Thai; 150 billion takes off 6, or 2 in Thai.
int ProfileDialog::maxChipsShrink(Chips amount, Language language)
{
    if (language == Language::Thailand)
        return amount >= 100'000'000'000 ? 2 : 0;
    if (amount >= 100'000'000'000)
        return 6;
    if (amount >= 10'000'000'000)
        return 4;
    return amount >= 1'000'000'000 ? 2 : 0;
}

// The toast appears only if the copy succeeded.
void ProfileDialog::copyId() const
{
    if (m_services.bridge.copyToClipboard(QString::number(m_uid)))
        m_services.ui.showToast(m_services.texts("invite_active_copy_ok"));
}

void ProfileDialog::transfer() const
{
    const UserInfo& user = m_services.userInfo;
    // A player who may not transfer yet is told the level needed, and no dialog opens.
    if (!m_services.switches.isTransCoin())
        return m_services.ui.showToast(
            m_services.texts("function_svip_lv_limit", QString::number(user.transCoinSVipLv)));
    TransCoinData data{.gold = user.money};
    // From one's own profile the transfer opens with no receiver filled in.
    if (m_uid != user.uid) {
        data.otherId = m_uid;
        data.niceName = shownName();
    }
    m_services.dialogs.showDialog(routes::TransCoinLayer, data);
}

void ProfileDialog::showViewer() const
{
    // Until the whole head has loaded, the viewer shows the default one.
    if (m_wholeHead.isNull())
        HeadIconLayer::createPicture(*this, HeadUtils::defaultHead);
    else
        HeadIconLayer::createSpriteWithTexture(*this, m_wholeHead);
}

void ProfileDialog::clear()
{
    // The callback is taken out before it runs, so a second clear does not repeat it, and one that
    // it sets by opening the dialog again is not lost.
    if (const Callback refresh = std::exchange(m_onRefreshCb, {}))
        refresh();
}

} // namespace quorvel
