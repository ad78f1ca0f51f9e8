/*
 * Shows the player's letters and the system notices in two tabs, both drawn from one list reply
 * kept in m_mailList. The window asks for that list when it opens and again after changes such as
 * a letter read or deleted; onReceiverEmailList stores the reply and updateData draws the chosen
 * tab from it. Tapping a letter opens a tips dialog, and for a claim or a delete that dialog stays
 * up until the server answers. What a claim gave goes on to ToolRewardView.
 */
#include "features/mail/EmailView.h"
#include "ui/Measure.h"

#include "base/Utf8.h"
#include "features/mail/ToolRewardView.h"
#include "routes/Lobby.h"
#include "routes/Read.h"
#include "routes/Rewards.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "services/VipInfo.h"
#include "stage/Action.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// The window opens at 80 percent of its size and grows to full size in a tenth of a second.
constexpr double openingScale = 0.8;
constexpr Millis openingGrowth = 100ms;
const QColor chosenInk(255, 220, 203);
const QColor otherInk(132, 70, 72);
// Faces of the two bulk buttons: lit while there is something to claim or delete, grey otherwise.
const QString lit = "common/btn_yl_11.png";
const QString grey = "common/btn_gy_11.png";

} // namespace

// The label "measure" serves for its font and its width, from which the height of a notice is
// worked out.
EmailView::EmailView(Services& services, const Node& parent)
    : Dialog(services, "EmailLayer"), m_services(services), m_parent(parent), m_mails(find<CellList>("ListView_mail")),
      m_notices(find<CellList>("ListView_notice")), m_noticeMetrics(find<Label>("measure")),
      m_noticeRowHeight(templateHeight(find<Template>("Panel_itemgong"))),
      m_noticeTextWidth(find<Label>("measure").width())
{
    // onShow brings up bg1; the first list, or its failure, settles the others.
    for (const char* name :
         {"imgBtnSwitchLeft/imgRed", "imgBtnSwitchRight/imgRed", "getAllbtn", "deletAllBtn", "bg1", "Text_des"})
        find(name).hide();
    // Matches m_index, which starts at privateMail. btnSwitchChange ignores a tap on the tab
    // already chosen, so a mismatch here would not be put right by tapping it.
    find("ListView_notice").hide();
    m_mails.setCells(find<Template>("Panel_item"),
                     [this](const Node& row, const MailRecord& mail, int) { fillMail(row, mail); });
    m_notices.setCells(find<Template>("Panel_itemgong"),
                       [this](const Node& row, const MailRecord& notice, int) { fillNotice(row, notice); });
    // The list takes its heights from the same noticeHeight that fillNotice sizes the row with;
    // were the two to differ, rows would overlap or leave gaps.
    m_notices.setRowHeights([this](const MailRecord& notice) { return noticeHeight(notice); });

    services.ui.onClick(find("close"), [this] { clearDialog(); });
    find("Panel_2").onTap([this] { clearDialog(); });
    find("imgBtnSwitchLeft").onTap([this] { btnSwitchChange(privateMail); });
    find("imgBtnSwitchRight").onTap([this] { btnSwitchChange(notices); });
    services.ui.onClick(find("getAllbtn"), [this] { sendRendEmailMore(); });
    services.ui.onClick(find("deletAllBtn"), [this] { sendDelEmailQuick(); });
}

void EmailView::onShow()
{
    const Node box = find("bg1");
    box.show();
    // Set before the action runs, since scaleTo starts from the present scale: at 1 already, there
    // would be no growth to see.
    box.setScale(openingScale);
    box.run(scaleTo(openingGrowth, 1));
    // The tabs take taps once the first list has answered, whichever way.
    sendListReq(find("tabs"));
}

void EmailView::clear()
{
    m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Email);
}

// Success and failure end in the same method, the failure with nullopt, so the window is settled
// either way. Calls without a node leave the tabs free.
void EmailView::sendListReq(const Node& hold)
{
    m_request.read<MailList>(
        CMD::CLIENT_EMAIL_GET_LIST, Query("mail.getList"), [this](const MailList& list) { onReceiverEmailList(list); },
        {.hold = hold, .overlay = true, .onFailure = [this] { onReceiverEmailList(std::nullopt); }});
}

void EmailView::onReceiverEmailList(const std::optional<MailList>& reply)
{
    // A failure empties both lists rather than leaving old rows that could still be tapped. With
    // m_mailList reset, a later switch of tabs changes the wording of Text_des but keeps it
    // showing.
    if (!reply) {
        m_mailList.reset();
        m_mails.clear();
        m_notices.clear();
        find("Text_des").show();
        for (const char* name : {"getAllbtn", "deletAllBtn"}) {
            find(name).show();
            showAllButton(name, false);
        }
        find("imgBtnSwitchLeft/imgRed").hide();
        find("imgBtnSwitchRight/imgRed").hide();
        return;
    }
    // Stored before updateData, which reads the rows from m_mailList and not from the reply.
    m_mailList = reply;
    find("imgBtnSwitchLeft/imgRed").setVisible(reply->unreadMail);
    find("imgBtnSwitchRight/imgRed").setVisible(reply->unreadNotices);
    showAllButton("getAllbtn", reply->anyToClaim);
    showAllButton("deletAllBtn", reply->anyToDelete);
    updateData();
}

// Visibility is not touched here, as updateData sets it by tab. False gives a grey button that
// takes no taps.
void EmailView::showAllButton(const QString& name, bool shown) const
{
    const auto button = find<Button>(name);
    button.setFace(shown ? lit : grey);
    button.setTouchEnabled(shown);
}

void EmailView::btnSwitchChange(Tab tab)
{
    // Without this, a second tap on the notices tab would send the read request again.
    if (tab == m_index)
        return;
    const auto mark = [this](const char* name, bool chosen) {
        find(QString(name) + "/front").setVisible(chosen);
        find<Label>(QString(name) + "/txt").setColor(chosen ? chosenInk : otherInk);
    };
    mark("imgBtnSwitchLeft", tab == privateMail);
    mark("imgBtnSwitchRight", tab == notices);
    m_index = tab;
    if (tab == notices) {
        // The notices count as read once the tab is chosen; the reply says nothing.
        m_request.read<StatusNote>(CMD::CLIENT_SYSTEM_REND, Query("mail.read").add("type", 1),
                                   [](const StatusNote&) {});
        // Put out at once, without waiting for the reply. The next list sets it again from
        // unreadNotices.
        find("imgBtnSwitchRight/imgRed").hide();
    }
    updateData();
}

// Fills the chosen tab alone; the other is filled when it is chosen. The bulk buttons act on
// private mail, so they go away with it.
void EmailView::updateData()
{
    find("ListView_mail").setVisible(m_index == privateMail);
    find("ListView_notice").setVisible(m_index == notices);
    find("getAllbtn").setVisible(m_index == privateMail);
    find("deletAllBtn").setVisible(m_index == privateMail);
    if (m_index == privateMail)
        updataEmail();
    else
        updataGongGao();
}

void EmailView::updataEmail()
{
    // One label serves both tabs, so its text is set at each switch, even before a list has come.
    // Its visibility waits for the list, since an absent list is not an empty one.
    const auto empty = find<Label>("Text_des");
    empty.setText(m_services.texts("email_private_empty"));
    if (!m_mailList)
        return;
    empty.setVisible(m_mailList->mails.empty());
    m_mails.fill(m_mailList->mails);
}

void EmailView::updataGongGao()
{
    const auto empty = find<Label>("Text_des");
    empty.setText(m_services.texts("email_system_empty"));
    if (!m_mailList)
        return;
    // Judged for this tab alone: a reply may bring letters and no notices.
    empty.setVisible(m_mailList->notices.empty());
    m_notices.fill(m_mailList->notices);
}

// A timestamp of 0 or less counts as no date and gives an empty text. Otherwise the month comes
// first: the fifth of March reads 03-05.
QString EmailView::dateOf(qint64 timestamp) const
{
    return timestamp > 0 ? m_services.formats.getTimeByTimestamp("%m-%d", timestamp) : QString();
}

void EmailView::fillMail(const Node& row, const MailRecord& mail)
{
    row.find<Label>("Text_des").setText(mail.title);
    row.find<Label>("Text_time").setText(dateOf(mail.timestamp));
    row.find("Image_tip").setVisible(!mail.read);
    row.find("Image_gift").setVisible(mail.isReward);
    // A read letter fades to 78 of 255, about 31 percent. The full 255 is set too, so the look
    // does not depend on what the row showed before.
    row.setOpacity(mail.read ? dimmedRow : 255);
    // The handler keeps its own copy of the letter, because a new list may replace m_mailList
    // before the tap.
    m_services.ui.onClick(row, [this, mail] { openMail(mail); });
}

void EmailView::fillNotice(const Node& row, const MailRecord& notice) const
{
    // The row's parts follow its height.
    row.setSize({row.width(), noticeHeight(notice)});
    // The whole text stands in the row, so a notice has nothing further to open and gets no click
    // handler.
    row.find<Label>("Text_des").setText(notice.content);
    row.find<Label>("Text_time").setText(dateOf(notice.timestamp));
}

// The template's height is the least a row may have. With a template of 100, a text 50 high needs
// 90 and the row stays at 100, while a text 90 high makes it 130.
double EmailView::noticeHeight(const MailRecord& notice) const
{
    // From the font alone, so that a long list costs no layout of its rows.
    return std::max(m_noticeRowHeight, m_noticeMetrics.wrapped(notice.content, m_noticeTextWidth).height() + 40);
}

void EmailView::openMail(const MailRecord& mail)
{
    // The dialog below opens without waiting for this request. Its answer brings a new list, which
    // redraws the row as read.
    if (!mail.read) {
        m_request.read<StatusNote>(CMD::CLIENT_EMAIL_REND,
                                   Query("mail.read").add("msg_id", mail.id).add("type", mail.type),
                                   [this](const StatusNote&) { sendListReq(); });
    }
    // The order of the cases matters: a renewal letter that also has isReward set opens as a
    // renewal, with no claim.
    if (mail.msgtype == MailRecord::renewalType) {
        m_services.dialogs.showDialog(
            routes::TipsDialogS,
            {.labTxt = mail.content,
             .btnList = {{.str = m_services.texts("txt_renewal_fee")}, {.str = m_services.texts("txt_ignore")}},
             .cbOk = owner().guard([this](auto) { askVipInfo(m_services, m_request); })});
        return;
    }
    // isOkKeepOpen leaves the dialog up after the tap, and m_tipsDialog remembers it so that the
    // reply can close it.
    if (mail.isReward) {
        m_services.dialogs.showDialog(routes::TipsDialogS, {.winType = TipsData::WinType::emailReward,
                                                            .labTxt = mail.content,
                                                            .btnList = TipsData::oneButton(),
                                                            .cbOk = owner().guard([this, mail](Weak<Dialog> dialog) {
                                                                m_tipsDialog = dialog;
                                                                sendGetReward(mail);
                                                            }),
                                                            .isOkKeepOpen = true,
                                                            .itemicon = mail.prop_img,
                                                            .num = mail.prop_num});
        return;
    }
    // Neither a renewal nor a claim, so the one button deletes the letter.
    m_services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = mail.content,
                                                        .btnList = {{.str = m_services.texts("txt_delete")}},
                                                        .cbOk = owner().guard([this, mail](Weak<Dialog> dialog) {
                                                            m_tipsDialog = dialog;
                                                            sendDelEmail(mail);
                                                        }),
                                                        .isOkKeepOpen = true});
}

// The handle is emptied as it is passed on, so a later reply cannot close the same dialog by it
// again.
void EmailView::closeKeptDialog()
{
    m_services.dialogs.clearDialog(std::exchange(m_tipsDialog, {}));
}

void EmailView::sendGetReward(const MailRecord& mail)
{
    // An attachment is paid once: a second tap while the claim waits sends nothing, and one whose answer never came
    // asks the list whether the letter still waits.
    m_unsettled.send(mail, [&] {
        // No button is held for the wait, since m_unsettled itself keeps a second claim from going
        // out.
        return m_request.change<MailRewards>(CMD::CLIENT_EMAIL_GET_REWARD,
                                             Query("mail.getReward").add("msg_id", mail.id).add("type", mail.type),
                                             [this](const MailRewards& rewards) {
                                                 // Settles the claim before the popup opens and the
                                                 // letter's dialog closes.
                                                 m_unsettled.answered();
                                                 onRewards(rewards);
                                             },
                                             {.hold = Held::none(), .onFailure = m_unsettled.unanswered()});
    });
}

// The list is asked again only when something was given, but the letter's dialog closes in both
// cases.
void EmailView::onRewards(const MailRewards& rewards)
{
    // Its items replace those still waiting, even when it gave none.
    if (!rewards.items.empty())
        sendListReq();
    ToolRewardView::showClaim(m_services, rewards.items);
    closeKeptDialog();
}

// The id is copied, as the letter may be gone when the answer comes. The fresh list is drawn
// first. Then a letter still waiting tells false and its dialog stays, while one no longer waiting
// tells true and its dialog closes.
void EmailView::askWhetherClaimed(const MailRecord& mail, std::function<void(bool went)> told)
{
    m_request.read<MailList>(CMD::CLIENT_EMAIL_GET_LIST, Query("mail.getList"),
                             [this, id = mail.id, told = std::move(told)](const MailList& list) {
                                 onReceiverEmailList(list);
                                 told(!list.waitsToBeClaimed(id));
                             });
}

// Claims the attachments of all letters in one request, with the button held until it ends. There
// is no letter's dialog to close here.
void EmailView::sendRendEmailMore()
{
    m_request.change<MailRewards>(CMD::CLIENT_EMAIL_GET_QUICK, Query("mail.quickReward"),
                                  [this](const MailRewards& rewards) {
                                      ToolRewardView::showClaim(m_services, rewards.items);
                                      sendListReq();
                                  },
                                  {.hold = find("getAllbtn")});
}

void EmailView::sendDelEmail(const MailRecord& mail)
{
    m_request.change<StatusNote>(CMD::CLIENT_EMAIL_DEL,
                                 Query("mail.delMsg").add("msg_id", mail.id).add("type", mail.type),
                                 [this](const StatusNote& reply) {
                                     // Status 0 is the success that changes the list. With another
                                     // status the rows stay as they are, and the dialog closes all
                                     // the same.
                                     if (reply.status == 0)
                                         sendListReq();
                                     closeKeptDialog();
                                 },
                                 {.hold = Held::none()});
}

// The server picks the letters to delete, so the new list tells which rows are left and whether
// the button stays lit.
void EmailView::sendDelEmailQuick()
{
    m_request.change<StatusNote>(CMD::CLIENT_EMAIL_DEL_QUICK, Query("mail.quickDel"),
                                 [this](const StatusNote&) {
                                     m_services.ui.showToast(m_services.texts("delete_read_new"));
                                     sendListReq();
                                 },
                                 {.hold = find("deletAllBtn")});
}

} // namespace quorvel
