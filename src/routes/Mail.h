// The mailbox's records: a letter or a notice, and the list of both with its counts.
#pragma once

#include "base/Types.h"
#include "wire/mail.pb.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {

// One letter, or one notice, as the list gave it. Its texts are cut to what a row or a dialog shows.
struct MailRecord {
    using Message = mail_pb::msg;
    static constexpr int renewalType = 1001;
    // A title fills one line of its row, so far fewer characters than that are ever seen of it.
    static constexpr int longestTitle = 100;

    int id = 0;
    int type = 0;
    bool read = false;
    bool isReward = false;
    QString prop_img;
    // How many of the attachment the claim gives: from none to the most chips an amount may be.
    qint64 prop_num = 0;
    QString title;
    QString content;
    int msgtype = 0;
    // Unix seconds, never before 1970.
    qint64 timestamp = 0;

    bool operator==(const MailRecord&) const = default;
    static std::optional<MailRecord> decode(const Message& message);
};

// The letters and the notices, with what the tabs' red points and the two buttons for all of them show.
struct MailList {
    using Message = mail_pb::mailList;
    // Far more than a mailbox holds: what comes beyond is left out.
    static constexpr int mostRows = 5000;

    std::vector<MailRecord> mails;
    std::vector<MailRecord> notices;
    bool unreadMail = false;
    bool unreadNotices = false;
    bool anyToClaim = false;
    bool anyToDelete = false;

    // Whether the letter still waits for its attachment to be claimed.
    bool waitsToBeClaimed(int id) const;
    static std::optional<MailList> decode(const Message& list);
};

// What the lobby's mail button counts: the unread letters and notices, never below none.
struct MailCount {
    using Message = mail_pb::mailCnt;
    int letters = 0;
    int notices = 0;

    bool operator==(const MailCount&) const = default;
    static std::optional<MailCount> decode(const Message& count)
    {
        return MailCount{std::max(count.msgcnt(), 0), std::max(count.noticecnt(), 0)};
    }
};

} // namespace quorvel
