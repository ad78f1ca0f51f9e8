// The mailbox: each account's letters, some carrying an attachment of chips, points or horns that is paid once, and
// the notices that every player reads. A new account finds a welcome letter with a gift, a letter without one, a VIP
// renewal reminder and the notices, so that every kind of row shows from the first visit.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"
#include "wire/statusnote.pb.h"

#include <QImage>

namespace quorvel::server {

class Server;
struct Request;

class Mail : public Lifetime {
public:
    // What an attachment holds.
    enum Prize { Chips_ = 1, Points = 2, Horns = 101 };
    static constexpr int renewalType = 1001;
    static constexpr int keptLetters = 50;

    struct Letter {
        QString title;
        QString content;
        int prize = 0;
        qint64 amount = 0;
        int msgtype = 0;
        // The same letter for a player who reads Thai; the English one when empty.
        QString titleInThai;
        QString contentInThai;
    };

    // One attachment paid out.
    struct Payment {
        Uid uid = 0;
        int letter = 0;
        int prize = 0;
        qint64 amount = 0;
    };

    explicit Mail(Server& server);

    // Pays the attachment of that letter, or of every letter, and tells what it paid: what a claim does before its
    // reply goes.
    statusnote_pb::statusnote claim(Player& player, std::optional<qint64> letter);
    // Every attachment paid since the server started, oldest first.
    const std::vector<Payment>& ledger() const { return m_ledger; }

    // Puts a letter at the top of the player's mailbox and tells them of it.
    void post(Player& player, const Letter& letter);
    // A notice for everybody, newest first, with its Thai form for a player who reads Thai.
    void announce(const QString& content, const QString& inThai = {});
    // The picture of an attachment, by its file name under the reward folder.
    static std::optional<QByteArray> prizePicture(const QString& name);

private:
    void answerList();
    void answerReading();
    void answerRewards();
    void answerDeleting();
    // The player's letters, newest first; a new account's first ones are posted on its first look.
    QJsonArray letters(Player& player);
    static void keep(Player& player, const QJsonArray& letters);
    // Pays what the letter carries, once: it holds nothing afterwards. Nothing for a letter without an attachment.
    std::optional<QJsonObject> pay(Player& player, QJsonObject& letter);
    int unreadNotices(const Player& player) const;

    Server& m_server;
    // Newest first: {id, content, contentThai, timestamp}.
    QJsonArray m_notices;
    int m_nextNotice = 1;
    std::vector<Payment> m_ledger;
};

} // namespace quorvel::server
