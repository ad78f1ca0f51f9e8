/*
 * Fills the prompt's two panels, one for a streak and one for a hand, and leads on to a share
 * card. The constructor hides both panels; onShow() picks one by `sharetype`, and the chosen
 * method plays a sound, starts its animations and reveals its labels or cards after a short delay.
 * The buttons are wired there too, with a copy of the data, so that share() can hand it to the
 * card's route before the prompt closes.
 */
#include "features/share/GameShareLayer.h"

#include "features/share/ShareCard.h"
#include "features/share/ShareRules.h"
#include "services/Services.h"
#include "stage/Animation.h"

namespace quorvel {
namespace {

enum Kind { streak = 1, hand = 2, streakAndHand = 3 };
constexpr double cardLift = 10;
constexpr double lineGap = 10;
constexpr double backingMargin = 24;

Animation playOnce(Stage& stage, const Node& holder, const QString& armature, const QString& movement, int zOrder)
{
    const Animation animation = Animation::make(stage, armature);
    holder.addChild(animation, zOrder);
    animation.setPosition(holder.centre());
    animation.playOnce(movement);
    return animation;
}

// The number between the two fixed texts, the three side by side about the line's centre.
void layOutLine(const Node& line, const QString& number)
{
    const auto before = line.find<Label>("txtBefore");
    const auto value = line.find<Label>("txtNum");
    const auto after = line.find<Label>("txtAfter");
    value.setText(number);
    const std::array parts{before, value, after};
    double width = -lineGap;
    for (const Label& part : parts)
        width += part.textSize().width() + lineGap;
    double x = line.width() / 2 - width / 2;
    const Node backing = line.find("bgWin");
    // The backing reaches 24 past the texts on both sides, 268 for a width of 220, but never past
    // the line itself.
    backing.setSize({std::min(line.width(), width + 2 * backingMargin), line.height()});
    backing.setAnchor(anchor::centre);
    backing.setPosition(line.centre());
    for (const Label& part : parts) {
        // The box shrinks to its text, so that the left-anchored labels stand exactly one gap
        // apart.
        part.setSize({part.textSize().width(), part.height()});
        part.setAnchor(anchor::left);
        part.setPosition(x, line.height() / 2);
        x += part.textSize().width() + lineGap;
    }
}

} // namespace

GameShareLayer::GameShareLayer(Services& services) : Dialog(services, "GameShareLayer"), m_services(services)
{
    find("pnlStreak").hide();
    find("pnlType").hide();
}

void GameShareLayer::onShow(const ShareData& data)
{
    switch (data.sharetype) {
    case streak:
        return showStreak(data);
    case hand:
    case streakAndHand:
        return showHand(data);
    default:
        m_services.log.w("a share tip of kind " + QString::number(data.sharetype) + " is not shown");
        return clearDialog();
    }
}

void GameShareLayer::showStreak(const ShareData& data)
{
    m_services.sound.playSound("bairen/sound_liansheng");
    const Node panel = find("pnlStreak");
    panel.show();
    const auto count = panel.find<Label>("txtCount");
    const auto top = panel.find<Label>("BitmapFontLabel_top");
    const Node picture = panel.find("imgStreak");
    count.setText(QString::number(data.xrowwintime));
    top.setText(QString::number(data.xrowwin));
    // Hidden while the animation begins; the callback below shows the same three nodes again after
    // labelsDelay.
    for (const Node& node : {Node(count), Node(top), picture})
        node.hide();
    playOnce(m_services.stage, panel.find("animStreak"), "hw_lsfx_zong", "biaoqian_lsfx", 0);
    after(labelsDelay, [count, top, picture] {
        for (const Node& node : {Node(count), Node(top), picture})
            node.show();
    });
    m_services.ui.onClick(panel.find("btnSend"), [this, data] { share(routes::ShareWinLayer, data); });
    m_services.ui.onClick(panel.find("btnClose"), [this] { clearDialog(); });
}

void GameShareLayer::showHand(const ShareData& data)
{
    m_services.sound.playSound("bairen/sound_teshupaixing");
    const Node panel = find("pnlType");
    panel.show();
    layOutLine(panel.find("lineWin"), m_services.formats.number_format(data.winmoney));
    panel.find<Picture>("imgType").setPicture(handPicture("Share/", data.cardtype));
    const Node strip = panel.find("pnlStrip");
    strip.setVisible(data.sharetype == streakAndHand);
    strip.find<Label>("txtStrip").setText(QString::number(data.xrowwin));

    const Node cards = panel.find("pnlCards");
    playOnce(m_services.stage, panel.find("animBehind"), "hw_pxfx_zong_xia", "biaoqian_pxgx_xia", 0);
    playOnce(m_services.stage, panel.find("animFront"), "hw_pxfx_zong_shang", "biaoqian_pxfx_shang", 0);
    // The callback runs after this method has returned, so it takes its own copy of the card list.
    after(cardsDelay, [this, cards, cardlist = data.cardlist] {
        ShareCard::drawCards(m_services.stage, cards, cardlist, cardLift);
    });
    // onShow() sends two kinds here, so whatever is not `hand` is streakAndHand.
    const auto card = data.sharetype == hand ? routes::ShareCardTypeLayer : routes::ShareWinAndCTLayer;
    m_services.ui.onClick(panel.find("btnConfirm"), [this, card, data] { share(card, data); });
    m_services.ui.onClick(panel.find("btnClose"), [this] { clearDialog(); });
}

void GameShareLayer::share(Route<ShareData> card, const ShareData& data)
{
    // `data` refers to the copy inside the handler of a button on this prompt, so it is used
    // before the prompt is cleared.
    m_services.dialogs.showDialog(card, data);
    clearDialog();
}

} // namespace quorvel
