/*
 * Reads the activity's state from the server and redraws the whole dialog from it: the button, the
 * rules, the player's id and the milestones. Every read ends in enterUi, whether it comes from
 * opening the dialog, from a binding or from a claim whose outcome is unknown. A claim that is
 * answered changes its own mark in place instead, without a new read. The button either opens the
 * binding dialog, whose callback starts a fresh read, or shows the tip that leads to the game.
 */
#include "features/invite/InviteActiveView.h"

#include "routes/Tips.h"
#include "services/Services.h"
#include "stage/Animation.h"
#include "ui/Dialog.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr int playTitleSizeThai = 32;
constexpr int playTitleSizeEnglish = 22;

} // namespace

// A rule appears only when both of its amounts are set, so a reward the server leaves at 0 is not
// announced. The daily rule has no such condition, so the text is never empty.
QString InviteActiveView::rulesText(const InviteExplain& explain, const Services& services)
{
    const Formats& formats = services.formats;
    QStringList lines;
    if (explain.newgamecount != 0 && explain.rewardnewgame != 0)
        lines << services.texts("invite_active_register_play", formats.getStringGold(double(explain.newgamecount)),
                                formats.getStringGold(double(explain.rewardnewgame)));
    if (explain.gamescore != 0 && explain.rewardgame != 0)
        lines << services.texts("invite_active_play_get_intergral", formats.getStringGold(double(explain.gamescore)),
                                formats.getStringGold(double(explain.rewardgame)));
    if (explain.payscore != 0 && explain.rewardpay != 0)
        lines << services.texts("invite_active_Charge_get_intergral", explain.payscore, explain.rewardpay);
    lines << services.texts("invite_active_invite_daily");
    // Numbered after the choice, so there are no gaps: with only the game rule set, it becomes 1
    // and the daily rule 2.
    for (int index = 0; index < lines.size(); ++index)
        lines[index] = QString::number(index + 1) + "." + lines[index];
    return lines.join('\n');
}

// A number of friends and its word; English says one friend in the singular.
QString InviteActiveView::counted(qint64 number, const QString& word, const char* singular) const
{
    // The singular text replaces the usual word altogether; in other languages, and for 0 or 2,
    // the number is followed by the word passed in.
    if (number == 1 && m_services.config.language == Language::English)
        return QString::number(number) + m_services.texts(singular);
    return QString::number(number) + word;
}

InviteActiveView::InviteActiveView(Services& services) : Dialog(services, "InviteActiveLayer"), m_services(services)
{
    // The layout's own text is the word that follows the count. It must be saved before the label
    // is emptied, or showMilestones would have a number and no word.
    m_invitedSuffix = m_invited.text();
    m_invited.setText({});
    find<ProgressBar>("pnlTrack/barInvite").setPercent(0);
    find("pnlTrack/imgDot").hide();
    m_nodeTemplate.hide();
    // The activity has no ranking.
    find("imgBtnRank").hide();
    // Hidden until the first reply; enterUi shows it again.
    find("imgBtnRecrod").hide();
    m_bindOrPlay.hide();
    Animation::preload(stage(), "fla_hw_tyyq");

    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
    m_services.ui.onClick(find("btnInvite"),
                          [this] { m_services.dialogs.showSubDialog(*this, routes::InviteActiveAppShare); });
    m_services.ui.onClick(find("imgBtnRecrod"),
                          [this] { m_services.dialogs.showSubDialog(*this, routes::InviteActiveRecordLayer); });
    m_services.ui.onClick(find("imgBtnCopyId"),
                          [this] { m_services.dialogs.showSubDialog(*this, routes::InviteActiveTips); });
    m_services.ui.onClick(m_bindOrPlay, [this] { bindOrPlay(); });
}

void InviteActiveView::onShow(const InviteActiveData& data)
{
    // Kept until clear, which calls it when the dialog goes.
    m_refreshHallCb = data.onRefresh;
    sendGetData();
}

void InviteActiveView::sendGetData()
{
    // Shown whatever its top-level code: the binding state travels in its own `code`.
    m_request.read<InviteExplainReply>(CMD::CLIENT_INV_ACT_INFO, Query("invitescore.getExplain"),
                                       [this](const InviteExplainReply& reply) { enterUi(reply.explain); },
                                       {.overlay = true});
}

void InviteActiveView::enterUi(const InviteExplain& explain)
{
    const Formats& formats = m_services.formats;
    // The amounts and the inviter's id are kept as text because the binding dialog and the play
    // tip are opened later, when the reply is gone.
    m_bindIdRewardNum = formats.getStringGold(double(explain.rewardnewgame));
    m_bindPlayNum = formats.getStringGold(double(explain.newgamecount));
    m_bindId = explain.fromid;
    // The mode is set together with the button's look, since bindOrPlay goes by the mode alone
    // when the button is tapped.
    switch (explain.button()) {
    case InviteExplain::Button::None:
        m_mode = Mode::None;
        m_bindOrPlay.hide();
        break;
    case InviteExplain::Button::Play:
        m_mode = Mode::Play;
        m_bindOrPlay.show();
        m_bindOrPlay.setTitle(m_services.texts("invite_play_gift"));
        m_bindOrPlay.setFontSize(m_services.config.language == Language::English ? playTitleSizeEnglish
                                                                                 : playTitleSizeThai);
        break;
    case InviteExplain::Button::Bind:
        m_mode = Mode::Bind;
        m_bindOrPlay.show();
        m_bindOrPlay.setTitle(m_services.texts("invite_bind_id_gift"));
        break;
    }
    find<Label>("txtRules").setText(rulesText(explain, m_services));
    find("imgBtnRecrod").show();
    find("txtTime").hide();
    find<Label>("imgBtnCopyId/txtId").setText(QString::number(m_services.userInfo.uid));
    showMilestones(explain);
    // Reading the flag also lowers it, so the tip comes up once after a binding and not again on a
    // later read. It waits until here because the tip uses the id and amounts stored above.
    if (std::exchange(m_isEnterPlayTips, false))
        enterPlayTips();
}

void InviteActiveView::showMilestones(const InviteExplain& explain)
{
    // This runs again on every read, so the marks of the last one are taken off the track first;
    // the exchange leaves the list empty for the new ones.
    for (const Node& mark : std::exchange(m_marks, {}))
        mark.remove();
    const int n = int(explain.node.size());
    // With no milestones there is nothing to count towards, and the positions below would divide
    // by zero.
    if (n == 0) {
        m_invited.setText({});
        return;
    }
    m_invited.setText(counted(explain.nodenum, m_invitedSuffix, "invite_invited_count_one"));
    const double percent = invitePercent(explain.nodenum, explain.node);
    const auto bar = find<ProgressBar>("pnlTrack/barInvite");
    bar.setPercent(percent);
    // The bar runs the whole width of the track, through its middle.
    const double width = m_track.width();
    const double middle = m_track.height() / 2;
    const Node dot = find("pnlTrack/imgDot");
    dot.setAnchor(anchor::centre);
    // The dot sits at the bar's tip: on a track 600 wide, 50 percent puts it at 300.
    dot.setPosition(width * percent / 100, middle);
    dot.show();
    for (int index = 0; index < n; ++index) {
        const InviteNode& milestone = explain.node[index];
        const Node mark = m_nodeTemplate.copy();
        mark.setName("mark" + QString::number(index + 1));
        mark.show();
        mark.setAnchor(anchor::centre);
        // Marks are evenly spaced whatever their counts: four on a track of 600 stand at 150, 300,
        // 450 and 600. invitePercent gives each milestone the same equal share, so the bar meets a
        // mark just when its count is reached.
        mark.setPosition(width * (index + 1) / n, middle);
        const Label count = mark.find<Label>("txtCount");
        // The copy still holds the template's word, which is read here before the number is put in
        // front of it. The template itself is left unchanged for the next mark.
        count.setText(counted(milestone.count, count.text(), "invite_node_friend"));
        const Label reward = mark.find<Label>("txtReward");
        // The points as the server counts them, straight before the layout's word.
        reward.setText(QString::number(milestone.reward) + reward.text());
        const Node reached = mark.find("pnlReached");
        const Node touch = reached.find("touchArea");
        reached.setVisible(milestone.status != InviteNode::OutOfReach);
        reached.find("imgGet").setVisible(milestone.status == InviteNode::Claimed);
        if (milestone.status == InviteNode::Claimed)
            reward.setColor(claimedGrey);
        // An unclaimed mark gets the glow, placed behind the panel's other children. Its name lets
        // markClaimed find and remove it later.
        if (milestone.status != InviteNode::Claimed) {
            const Animation glow = Animation::make(stage(), "fla_hw_tyyq");
            glow.setName("glow");
            glow.setPosition(reached.centre());
            reached.addChild(glow, -1);
            // The entrance plays once and then hands over to the endless loop.
            glow.playOnce("biaoqian_ttyq_chuxian", [glow] { glow.loop("biaoqian_ttyq_xunhuan"); });
        }
        // Positions count from 1, as the claim request and askWhetherClaimed expect. The handler
        // copies its values because the reply they come from does not outlive this call.
        const int position = index + 1;
        const qint64 points = milestone.reward;
        touch.onTap([this, position, mark, points] { claimMilestone(position, mark, points); });
        // After the tap's handler, which makes a node touchable: only a claimable mark takes a tap.
        touch.setTouchEnabled(milestone.status == InviteNode::Claimable);
        m_track.addChild(mark, 2);
        m_marks.push_back(mark);
    }
}

// The claim goes out through m_unsettled, which has to hear how it ended: answered on success,
// unanswered through the failure handler. The points shown are those of the tapped milestone,
// since the reply supplies just the icon. The reward card is opened before the toast, which needs
// the card's nodes to keep clear of them.
void InviteActiveView::claimMilestone(int position, const Node& mark, qint64 reward)
{
    m_services.sound.playSound("sound_hall_click");
    m_unsettled.send(position, [&] {
        return m_request.change<MilestonePaid>(
            CMD::CLIENT_INV_ACT_GET_FINISH_POINT, Query("invitescore.getNode").add("node", position),
            [this, mark, reward](const MilestonePaid& paid) {
                m_unsettled.answered();
                // Changes the tapped mark at once, so it takes no second tap while the card is up.
                markClaimed(mark);
                const Weak<Dialog> card = m_services.dialogs.showDialog(
                    routes::InviteActiveRewardView, {.rsp = {.score = reward, .score_icon = paid.score_icon}});
                // The notice tells of the reward card, and stands clear of it.
                m_services.ui.showToast(
                    m_services.texts("invite_active_invite_get_intergral_to_rank", reward), UiMgr::centre,
                    card ? std::vector{card->find("titleTag"), card->find("Image_bg")} : std::vector<Node>{});
            },
            {.hold = mark.find("pnlReached/touchArea"), .overlay = true, .onFailure = m_unsettled.unanswered()});
    });
}

// Settles a claim by reading the activity again. Position 3 looks at nodes[2]; a position beyond
// the list counts as not claimed.
void InviteActiveView::askWhetherClaimed(int position, std::function<void(bool went)> told)
{
    m_request.read<InviteExplainReply>(CMD::CLIENT_INV_ACT_INFO, Query("invitescore.getExplain"),
                                       [this, position, told = std::move(told)](const InviteExplainReply& reply) {
                                           // The screen is redrawn before the answer is passed on,
                                           // so the marks already show the server's state by then.
                                           enterUi(reply.explain);
                                           const auto& nodes = reply.explain.node;
                                           told(position >= 1 && position <= int(nodes.size()) &&
                                                nodes[position - 1].status == InviteNode::Claimed);
                                       });
}

// Brings an existing mark to the look showMilestones gives a claimed one; the two must be kept in
// step.
void InviteActiveView::markClaimed(const Node& mark) const
{
    const Node reached = mark.find("pnlReached");
    reached.show();
    reached.find("imgGet").show();
    reached.find("touchArea").setTouchEnabled(false);
    mark.find<Label>("txtReward").setColor(claimedGrey);
    // The glow is optional here, since a mark drawn as claimed never had one.
    if (const Node glow = reached.findIfAny("glow"))
        glow.remove();
}

void InviteActiveView::bindOrPlay()
{
    if (m_mode == Mode::Play)
        return enterPlayTips();
    if (m_mode != Mode::Bind)
        return;
    // The callback raises the flag before it asks for the data, because enterUi looks at the flag
    // when the reply arrives. The button and the inviter's id then come from the server, not from
    // what was typed.
    m_services.dialogs.showSubDialog(
        *this, routes::InviteActBindIdTipsLayer,
        {.num = m_bindPlayNum, .coin = m_bindIdRewardNum, .refreshCb = owner().guard([this](bool showPlayTip) {
             m_isEnterPlayTips = showPlayTip;
             sendGetData();
         })});
}

void InviteActiveView::enterPlayTips()
{
    // A local reference lets the button's callback capture the services rather than this dialog,
    // which may be closed while the tip is still open.
    Services& services = m_services;
    services.dialogs.showDialog(
        routes::TipsDialogS,
        {.htmlRichTxt = services.texts.markup("invite_active_bind_reward", m_bindId, m_bindPlayNum, m_bindIdRewardNum),
         .btnList = {{.str = services.texts("invite_active_to_play")}},
         // Stays open until the table replaces the lobby; nothing here needs this activity.
         .cbOk = [&services](Weak<Dialog>) { services.functions.EnterGameReq(GameID::ZJH, 1, 1); },
         .isOkKeepOpen = true});
}

void InviteActiveView::clear()
{
    // The callback is taken out before it is called, so a second clear without a new onShow does
    // nothing.
    if (const Callback refresh = std::exchange(m_refreshHallCb, {}))
        refresh();
}

} // namespace quorvel
