// Customer service: the player's messages with a kind and an optional picture, posted to the web API, and the
// service's answers, which come a little later and are read over the hall socket. Also the questions and answers of
// the help.
#pragma once

#include "base/Lifetime.h"
#include "server/Pictures.h"
#include "server/Player.h"
#include "server/WebApi.h"

namespace quorvel::server {

class Server;

class Feedback : private Lifetime {
public:
    static constexpr int longestMessage = 200;
    static constexpr qsizetype largestPicture = 2 << 20;
    static constexpr int largestSide = 4096;
    static constexpr int storedSide = 1024;
    // The history keeps this many messages of each player, the newest.
    static constexpr int kept = 50;
    // How long the service takes to answer.
    static constexpr Millis answerTime = 6s;
    // Every this many answers carries a picture.
    static constexpr int picturedAnswers = 3;

    explicit Feedback(Server& server);

    // The entries of the history, newest first.
    static QJsonArray historyOf(const Player& player);

private:
    QJsonObject receive(const Query& form, const std::optional<FilePart>& file);
    void answer(Uid uid, const QString& time);
    std::optional<QByteArray> read(const QString& name) const;
    QString now() const;

    Server& m_server;
    PictureShelf m_shelf;
    int m_answers = 0;
};

} // namespace quorvel::server
