/*
 * Fills the lobby's top bar from the user's record and wires its buttons. The widgets belong to
 * the hall's layout and are looked up by path at each use; only the head picture and the SVIP mark
 * are kept here, because this class adds them itself and has to replace them. The constructor
 * draws everything except the balances, which wait for the userinfo event that listen() subscribes
 * to.
 */
#include "lobby/TopBar.h"

#include "base/Utf8.h"
#include "core/Events.h"
#include "lobby/HallScene.h"
#include "routes/Shop.h"
#include "routes/Vip.h"
#include "services/Services.h"
#include "services/VipInfo.h"
#include "ui/VipMarks.h"

namespace quorvel {
namespace {

constexpr int nickLength = 10;
constexpr double headScale = 0.42;
constexpr Point headSpot{55, 55};
// Standing on the VIP title's upper edge: at the written height of 17 it lay over the title's caption.
constexpr Point svipSpot{55, 31};
constexpr double svipScale = 0.6;
// The svipStatus for which a mark is drawn even at level 0.
constexpr int downgraded = 2;

} // namespace

TopBar::TopBar(HallScene& hall, Owner visit) : Lifetime(hall), m_hall(hall), m_services(hall.services()), m_visit(visit)
{
    showVipTitle();
    showSVipHeadMark();
    updateName();
    chagneIcon();
    wire();
    showOfferPictures();
}

void TopBar::listen()
{
    m_services.events.addEventListener(Events::userinfo, &m_hall, [this](const UserInfo&) {
        showBalances();
        updateName();
    });
    m_services.events.addEventListener(Events::sviphead, &m_hall, [this] { showSVipHeadMark(); });
}

void TopBar::wire()
{
    const Node head = m_hall.find("bgTop/headBg");
    head.onTap([this] {
        m_services.ui.playClick();
        m_services.functions.openUserInfoUi(m_services.userInfo.uid);
    });
    m_hall.find("bgTop/headBg/imgVip").onTap([this] { askVipInfo(m_services, m_hall.request()); });
    m_hall.find("bgTop/coinBg/btnCoin").onTap([this] {
        m_services.ui.playClick();
        m_services.dialogs.showDialog(routes::ShopView);
    });
    m_services.ui.onClick(m_hall.find("bgTop/btnPnlSVip"), [this] { m_services.dialogs.showDialog(routes::SVipView); });
}

void TopBar::updateName() const
{
    m_hall.find<Label>("bgTop/headBg/txtName").setText(limitNickLength(m_services.userInfo.nick, nickLength));
}

void TopBar::chagneIcon()
{
    const UserInfo& user = m_services.userInfo;
    // The picture comes through a callback, so the old head stays in place until the new one is
    // ready. It is then removed before the new one is added, or the two would lie on top of each
    // other. On the first call m_headImg is still an empty node.
    m_services.heads.getCHeadIcon(this, user.uid, user.headIcon, HeadUtils::defaultHead, [this](const Node& head) {
        m_headImg.remove();
        m_headImg = head;
        head.setScale(headScale);
        head.setPosition(headSpot);
        m_hall.find("bgTop/headBg/imgHead").addChild(head);
    });
}

void TopBar::showSVipHeadMark()
{
    const UserInfo& user = m_services.userInfo;
    // Status 2 with level 0 goes on to draw the downgraded mark, while any other status with level
    // 0 ends here.
    if (user.svipStatus != downgraded && user.svipLv <= 0)
        return;
    m_svipHeadMark.remove();
    m_svipHeadMark = getHeadSVipLv(m_services.stage, user.svipLv, user.svipStatus == downgraded, svipSpot, svipScale);
    // The maker may return an empty node, and then nothing is added.
    if (m_svipHeadMark)
        m_hall.find("bgTop/headBg").addChild(m_svipHeadMark, 3);
}

void TopBar::showVipTitle() const
{
    const Picture title = m_hall.find<Picture>("bgTop/headBg/imgVip");
    const auto picture = getVipHeadTitleStr(m_services.userInfo.vip);
    // A level without a title yields no picture, and the title is hidden instead of showing a
    // stale one.
    title.setVisible(picture.has_value());
    if (picture)
        title.setPicture(*picture);
}

void TopBar::showOfferPictures() const
{
    // The icon and its caption are separate pictures, so one flag has to choose both, or the offer
    // would be shown under the wrong name.
    const bool neverPaid = m_services.userInfo.isPay == 0;
    m_hall.find<Picture>("bgTop/btnPnlSpecialActivity/icon")
        .setPicture(neverPaid ? "hallView/iconFirstPay.png" : "hallView/iconDailySpecial.png");
    m_hall.find<Picture>("bgTop/btnPnlSpecialActivity/txt")
        .setPicture(neverPaid ? "hallView/txtFirstPay.png" : "hallView/txtDailySpecial.png");
}

void TopBar::showBalances() const
{
    const UserInfo& user = m_services.userInfo;
    m_hall.find<Label>("bgTop/coinBg/txtVal").setText(m_services.formats.getStringGold(double(user.money)));
    m_hall.find<Label>("bgTop/exPointBg/txtVal").setText(m_services.formats.getStringGold(double(user.score)));
}

} // namespace quorvel
