// The mailbox: private mail, which may carry an attachment to claim, and the notices that are only read. A claim
// shows what it gave in the chain of reward popups; a mail with nothing waiting is deleted from its own dialog.
#pragma once

#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"
#include "wire/mail.pb.h"
#include "wire/statusnote.pb.h"

namespace quorvel {

// One mail, or one notice, as the list reply gave it.
struct MailRecord {
    int id = 0;
    int type = 0;
    bool read = false;
    bool isReward = false;
    QString prop_img;
    // How many of the attachment the claim gives.
    qint64 prop_num = 0;
    QString title;
    QString content;
    int msgtype = 0;
    qint64 timestamp = 0;

    static constexpr int renewalType = 1001;
    static MailRecord of(const mail_pb::msg& message);
};

// What a claim gave: only the notes with a text make an item.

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
    void onReceiverEmailList(const std::optional<mail_pb::mailList>& reply);
    void btnSwitchChange(Tab tab);
    void updateData();
    void updataEmail();
    void updataGongGao();
    void fillMail(const Node& row, const MailRecord& mail);
    void fillNotice(const Node& row, const MailRecord& notice) const;
    void openMail(const MailRecord& mail);
    void sendGetReward(const MailRecord& mail);
    void sendDelEmail(const MailRecord& mail);
    void sendRendEmailMore();
    void sendDelEmailQuick();
    void closeKeptDialog();
    void showAllButton(const QString& name, bool lit) const;
    QString dateOf(qint64 timestamp) const;
    double noticeHeight(const MailRecord& notice) const;

    Services& m_services;
    Node m_parent;
    // Index 0 the private mails, 1 the notices, of the last list reply that came.
    std::optional<std::array<std::vector<MailRecord>, 2>> m_mailList;
    Tab m_index = privateMail;
    // The mail's dialog whose claim or delete waits for its reply.
    Weak<Dialog> m_tipsDialog;
    ListFiller<MailRecord> m_mails;
    ListFiller<MailRecord> m_notices;
    const TextMetrics m_noticeMetrics;
    const double m_noticeRowHeight;
    const double m_noticeTextWidth;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
