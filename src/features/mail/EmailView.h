// The mailbox: private mail, which may carry an attachment to claim, and the notices that are only read. A claim
// shows what it gave in the chain of reward popups; a mail with nothing waiting is deleted from its own dialog.
#pragma once

#include "routes/Mail.h"
#include "routes/Rewards.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

class EmailView final : public Dialog {
public:
    enum Tab { privateMail = 1, notices = 2 };
    static constexpr int dimmedRow = 78;

    EmailView(Services& services, const Node& parent);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }
    // Has the lobby count its unread mail again.
    void clear() override;

    int index() const { return m_index; }

private:
    // The first list holds the tabs until it ends.
    void sendListReq(const Node& hold = {});
    void onReceiverEmailList(const std::optional<MailList>& reply);
    void btnSwitchChange(Tab tab);
    void updateData();
    void updataEmail();
    void updataGongGao();
    void fillMail(const Node& row, const MailRecord& mail);
    void fillNotice(const Node& row, const MailRecord& notice) const;
    void openMail(const MailRecord& mail);
    void sendGetReward(const MailRecord& mail);
    void onRewards(const MailRewards& rewards);
    // A claim that ended without its answer went if the list, read afresh, no longer has the letter waiting.
    void askWhetherClaimed(const MailRecord& mail, std::function<void(bool went)> told);
    void sendDelEmail(const MailRecord& mail);
    void sendRendEmailMore();
    void sendDelEmailQuick();
    void closeKeptDialog();
    void showAllButton(const QString& name, bool lit) const;
    QString dateOf(qint64 timestamp) const;
    double noticeHeight(const MailRecord& notice) const;

    Services& m_services;
    Node m_parent;
    // The last list that came.
    std::optional<MailList> m_mailList;
    Tab m_index = privateMail;
    // The mail's dialog whose claim or delete waits for its reply.
    Weak<Dialog> m_tipsDialog;
    ListFiller<MailRecord> m_mails;
    ListFiller<MailRecord> m_notices;
    const TextMetrics m_noticeMetrics;
    const double m_noticeRowHeight;
    const double m_noticeTextWidth;
    // The claim on its way, and the one that ended without its answer: the letter is claimed no more until the list
    // says whether it was.
    Unsettled<MailRecord> m_unsettled{
        m_services, this, [this](const MailRecord& mail, auto told) { askWhetherClaimed(mail, std::move(told)); },
        [this](const MailRecord&, bool went) {
            // Paid, its letter's dialog has nothing more to claim; the list has been read afresh already.
            if (went)
                closeKeptDialog();
        }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
