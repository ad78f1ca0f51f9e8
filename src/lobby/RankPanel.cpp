/*
 * Fills the lobby's two leaderboards from one answer that holds both lists and the player's own
 * place in each. The answer is stored, the short list is redrawn from it, and the full list too
 * while the full panel is open. Opening shows what is stored once the body has slid in, then asks
 * for fresh ranks; changing the tab redraws from the stored lists without asking. Two flags keep
 * the order: one lets an answer redraw the full panel, the other stops a close from cutting into
 * the opening slide.
 */
#include "lobby/RankPanel.h"

#include "base/Utf8.h"
#include "lobby/HallScene.h"
#include "lobby/Rules.h"
#include "routes/Shop.h"
#include "services/Services.h"
#include "services/VipInfo.h"
#include "stage/Action.h"
#include "ui/ImageEffects.h"
#include "ui/VipMarks.h"
#include "wire/rank.pb.h"

namespace quorvel {

using namespace lobby;

namespace {

// One slide in or out. Closing takes it twice, once for the slide and once as a pause before the
// panel hides.
constexpr Millis slide = 100ms;
constexpr int nickLength = 8;
constexpr double blurRadius = 8;
// Both lists draw a head as large, with its SVIP mark over the foot of the ring.
constexpr double headScale = 0.42;
constexpr Point headSpot{43, 43};
constexpr double svipScale = 0.6;
constexpr double svipRise = 12;
constexpr int blurSteps = 4;
// The backdrop is blurred at half the capture's width and height, a quarter of its pixels, and shown scaled up to
// the panel's size: a blur this wide leaves no detail that the lost pixels would have held.
constexpr double backdropScale = 0.5;

} // namespace

RankPanel::RankPanel(HallScene& hall, Owner visit)
    : Lifetime(hall), m_hall(hall), m_services(hall.services()), m_visit(visit), m_panel(hall.find("pnlRank")),
      m_body(m_panel.find("bg")), m_bodyHome(m_body.position()), m_list(m_panel.find<ListView>("lvRank"))
{
    m_panel.hide();
    m_hall.find("pnlMark").setZOrder(2);
    // The panel is opened from the short list's button and closed by a tap on the mask behind the
    // body.
    m_hall.find("bgRankLite/btnOpenAll").onTap([this] { open(); });
    m_panel.find("pnlRankMask").onTap([this] { close(); });
    // Builds the record of one tab. The caption is a path without its ending: "hallView/txtRank"
    // gives "hallView/txtRank_1.png" and "hallView/txtRank_2.png".
    const auto tabOf = [this](const QString& name, Tab tab, const QString& caption) {
        const Node root = m_body.find(name);
        return TabRecord{.root = root,
                         .node = root.find("bg"),
                         .node2 = root.find("imgTxt"),
                         .bg1 = "common/btn_select_on_1.png",
                         .bg2 = "common/white.png",
                         .fg1 = caption + "_1.png",
                         .fg2 = caption + "_2.png",
                         .callback = [this, tab] { choose(tab); }};
    };
    m_tabs = {tabOf("pnlBtnRank", wealth, "hallView/txtRank"), tabOf("pnlBtnRankWeek", weekly, "hallView/txtRankWeek")};
    UiMgr::tabMgrEx(m_tabs);
    // The first tab is drawn as chosen because m_rankMeunIdx starts at wealth; the two must agree.
    m_tabs[0].draw(true);
    m_tabs[1].draw(false);
}

void RankPanel::sendTop()
{
    m_hall.request().read<HallRanks>(CMD::CLIENT_TOP_DATING, Query("rank.hall").add("scmd", 129),
                                     [this](const HallRanks& ranks) { onNewTop(ranks); });
}

// Replaces both lists and both own rows before anything is drawn, since the drawing methods read
// the stored copies.
void RankPanel::onNewTop(const HallRanks& ranks)
{
    m_topList = ranks.lists;
    m_topself = ranks.own;
    updateRankLite();
    // Tabs count from 1 and the arrays from 0, so weekly, which is 2, reads entry 1.
    if (m_isOpenRankMain)
        updateRankMain(m_topself[m_rankMeunIdx - 1]);
}

// The part that the short and the full row share: the head, its VIP mark and its SVIP mark. Both
// templates therefore need a headBg with imgHead and imgVip inside.
void RankPanel::fillRow(const Node& row, const RankRow& entry) const
{
    const Node head = row.find("headBg");
    // The uid is captured by value: the entry belongs to m_topList, which the next answer replaces
    // while the row can still be tapped.
    head.onTap([this, uid = entry.uid] {
        m_services.ui.playClick();
        m_services.functions.openUserInfoUi(uid);
    });
    m_services.ui.GetUserIcon(QString("top%1").arg(entry.uid), entry.fid, head.find("imgHead"), headScale, headSpot);
    const Picture vip = head.find<Picture>("imgVip");
    setNodeVipimage(vip, entry.viplevel);
    // Whose mark it is gets decided while the row is filled. The player's own mark asks for the
    // VIP details, another player's opens the shop.
    vip.onTap([this, own = entry.uid == m_services.userInfo.uid] {
        if (!own) {
            m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"});
            return;
        }
        askVipInfo(m_services, m_hall.request());
    });
    // A player with an SVIP level of 0 gets no mark at all, so nothing has to be hidden.
    if (entry.svip > 0)
        head.addChild(getHeadSVipLv(m_services.stage, entry.svip, false, {head.width() / 2, svipRise}, svipScale), 3);
}

// Heads only, each with its medal or its place: the short list names nobody and shows no amounts.
void RankPanel::updateRankLite() const
{
    const auto list = m_hall.find<ListView>("bgRankLite/lvRankLite");
    // Rows are appended, so without clearing first each answer would add its list below the last
    // one.
    list.clear();
    for (const RankRow& entry : m_topList[0]) {
        const Node row = list.append(m_hall.find<Template>("pnlItemRankLite"));
        row.show();
        fillRow(row, entry);
        const Node medal = row.find("medal");
        // A place with a medal gets its picture, stretched to the size of the medal node; another
        // place shows the disc and its number as the server wrote it.
        if (const auto place = medalOf(entry.rank_id)) {
            const auto picture = medal.add<Picture>(QString("hallView/iconRankM_%1.png").arg(*place));
            picture.setSize(medal.size());
            picture.setAnchor(anchor::centre);
            picture.setPosition(medal.centre());
        } else {
            medal.find("placeDisc").show();
            row.find<Label>("txtNo").setText(entry.rank_id);
        }
    }
    list.scrollToStart();
}

// Draws the chosen tab. The own row comes as a parameter but the list is picked through
// m_rankMeunIdx, so a caller must pass the own row of that same tab.
void RankPanel::updateRankMain(const std::optional<RankRow>& own) const
{
    const Node mine = m_body.find("bgMyRank");
    // Without an own row in the answer, or before the first answer, the strip is hidden and its
    // old text left alone.
    mine.setVisible(own.has_value());
    if (own) {
        mine.find<Label>("txt1").setText(m_services.texts("hall_rank") + own->rank_id);
        mine.find<Label>("txt2").setText(
            m_services.texts("hall_amount", m_services.formats.getStringGold(double(own->num))));
    }
    m_list.clear();
    for (const RankRow& entry : m_topList[m_rankMeunIdx - 1]) {
        const Node row = m_list.append(m_hall.find<Template>("imgItem"));
        fillRow(row, entry);
        // The number font draws the first three places as medals.
        const Label place = row.find<Label>("bitFontNo");
        place.setText(placeText(entry.rank_id));
        if (const auto medal = medalOf(entry.rank_id)) {
            // The label is made transparent rather than left out, because its bounds still say
            // where the medal goes.
            place.setOpacity(0);
            const auto picture = row.add<Picture>(QString("hallView/iconRankM_%1.png").arg(*medal));
            picture.setSize({48, 48});
            picture.setAnchor(anchor::centre);
            // The label may sit deeper in the row than the medal, so its centre is taken in scene
            // coordinates and brought back into the row's.
            picture.setPosition(row.fromScene(place.boundsInScene().center()));
        }
        row.find<Label>("headBg/txtName").setText(limitNickLength(entry.nick, nickLength));
        row.find<Label>("txtNum").setText(m_services.formats.getStringGold(double(entry.num)));
    }
    m_list.scrollToStart();
}

// The lobby as it stands, without the short list and the panels, and blurred once at half size: the panel's backdrop
// is then a plain picture.
QImage RankPanel::getScreenShot() const
{
    std::vector<Node> shown;
    for (const char* name : {"bgImg", "bgTop", "bgBottom", "btnClassic", "btnTeenPatti", "btnVariantion",
                             "btnTexasPoker", "bgAnnouncement", "btnRace"})
        shown.push_back(m_hall.widget().find(name));
    const QImage capture = m_services.stage.capture(shown);
    // Halves the pixels, with at least one on each side: a capture of 1280 by 720 becomes 640 by
    // 360.
    QImage half = capture.scaled((QSizeF(capture.size()) * backdropScale).toSize().expandedTo({1, 1}),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The pixel ratio is halved along with the pixels, so the picture keeps its logical size: 1280
    // pixels at ratio 2 and 640 at ratio 1 both measure 640.
    half.setDevicePixelRatio(capture.devicePixelRatio() * backdropScale);
    return blurred(half, m_hall.find("bgMark").size(), blurRadius, blurSteps);
}

void RankPanel::open()
{
    m_services.ui.playClick();
    m_isOpenRankMain = true;
    // Set until the slide lands; close() does nothing meanwhile.
    m_isMoveAnim = true;
    // Removes a backdrop still there from an earlier opening, so that bgMark holds one picture at
    // most.
    m_imgMark.remove();
    const Node mark = m_panel.find("bgMark");
    m_imgMark = mark.add<Picture>();
    m_imgMark.setImage(getScreenShot());
    m_imgMark.setSize(mark.size());
    m_imgMark.setAnchor(anchor::centre);
    m_imgMark.setPosition(mark.centre());
    m_imgMark.setZOrder(1);

    m_panel.show();
    m_list.hide();
    m_body.find("bgMyRank").hide();
    m_body.find("imgBack").hide();
    // Starts one body width to the left of its home. The home was noted in the constructor, so
    // repeated openings don't shift it.
    m_body.setPosition(m_bodyHome - Point(m_body.width(), 0));
    // The list and the own row stay hidden during the slide. Once it lands the stored ranks are
    // shown, and the answer to sendTop() redraws them when it comes.
    m_body.run(sequence(moveTo(slide, m_bodyHome), call([this] {
                            m_isMoveAnim = false;
                            m_list.show();
                            m_body.find("imgBack").show();
                            updateRankMain(m_topself[m_rankMeunIdx - 1]);
                            sendTop();
                        })));
}

void RankPanel::close()
{
    // A close during the opening slide would be undone by that slide's last step, which shows the
    // list again.
    if (m_isMoveAnim)
        return;
    m_services.ui.playClick();
    // Cleared before the slide, so an answer that arrives while the panel leaves redraws the short
    // list only.
    m_isOpenRankMain = false;
    m_list.hide();
    m_body.find("bgMyRank").hide();
    m_body.find("imgBack").hide();
    // The backdrop goes last, once the panel is hidden; the next opening captures a new one.
    m_body.run(sequence(moveTo(slide, m_bodyHome - Point(m_body.width(), 0)), delay(slide), call([this] {
                            m_panel.hide();
                            m_imgMark.remove();
                        })));
}

void RankPanel::choose(Tab tab)
{
    // Must be set before the redraw, which picks its list through it.
    m_rankMeunIdx = tab;
    updateRankMain(m_topself[tab - 1]);
    m_body.find("img2").setVisible(tab == wealth);
}

} // namespace quorvel
