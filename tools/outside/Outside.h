// The game tried from outside: what every kind of try shares, from the hostile service it plays against to the
// figures it prints.
#pragma once

#include "../soak/Ledger.h"
#include "Relay.h"
#include "Window.h"
#include "support/ZipOf.h"

#include "../bench/Children.h"
#include "base/Fill.h"
#include "platform/Files.h"
#include "platform/paydesk/KeptReceipts.h"
#include "server/Server.h"
#include "server/Shop.h"
#include "server/SignIn.h"
#include "server/StartUp.h"
#include "stage/webpage/PageMemory.h"
#include "wire/Commands.h"
#include "wire/PayTypes.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <sys/stat.h>

namespace quorvel::outside {

// The longest the window may leave the game unanswering: six frames at 60 a second.
constexpr double frameBudgetMs = 100;
constexpr int everyKill = 20;
constexpr Chips transferAmount = 1'000;
constexpr qsizetype hugeBytes = 1 << 20;

// Where the lobby's controls are, in the design's points.
constexpr QPoint countryUsa{310, 230}, countryOk{640, 605}, guest{980, 326};
constexpr QPoint lobbyShop{83, 670}, lobbyFriends{211, 670}, lobbyMail{467, 670}, lobbyHead{60, 45};
constexpr QPoint lobbyRanks{280, 142}, lobbyHorn{360, 132}, lobbyEvents{1003, 55}, mailNotices{636, 142};
constexpr QPoint shopFirstChips{211, 582}, shopSecondChips{490, 582}, shopHistory{1155, 110}, shopWebPay{1043, 100};
constexpr QPoint transferButton{334, 536}, transferId{614, 322}, transferAmountBox{614, 398}, transferOk{640, 556};
constexpr QPoint transferHistory{586, 152}, eventsWebTab{140, 234}, eventsPage{796, 300};
// The blue button of the lobby's "quit the game?" notice, which shows only when no other dialog is open.
constexpr QPoint quitCancel{498, 500};
constexpr QPoint besidePopups{1274, 400};
// The start's offer of an update that it may skip.
constexpr QPoint updateNow{786, 518}, updateNotNow{494, 518};

void say(const QString& name, const QString& value);
// The machine's load over the last one, five and fifteen minutes: the stalls of a loaded machine are longer, and a
// figure is read against the load it was measured under.
QString loadAverage();
// Counts a failure, said on the standard error.
void check(bool holds, const QString& what);
int failureCount();
// How many times a purchase or a transfer is killed: QUORVEL_OUTSIDE_KILLS shortens the kills, for a look at the steps.
int kills();
quint64 seed();

// Text of every script at once, as long as asked, in whole characters.
QString hugeText(qsizetype bytes);
// The first `left` texts made huge.
void inflate(QJsonValue& value, const QString& key, const QString& huge, int& left);
// The fields of a protocol-buffers message with every text made huge; nothing when the bytes are no message.
std::optional<QByteArray> inflateMessage(const QByteArray& bytes, const QByteArray& huge, int& left, int depth = 0);

// What the server says of a transfer or an order, read back from its accounts.
struct Books {
    qsizetype ordersPlaced = 0;
    qsizetype ordersPaid = 0;
    Chips chips = 0;
    Chips received = 0;
};

class Outside {
public:
    explicit Outside(const QString& program);
    int run();

private:
    server::Player& buyer() const { return *m_server.accounts.find(m_uid); }
    Books books() const;
    void watchServer();
    bool start(const QProcessEnvironment& extra = {});
    void firstStart();
    bool dismissPopups();
    bool tapPopupsAway();
    bool quitNoticeUp() const;
    void stop();

    void purchases();
    void storeReports();
    void keptReceipts();
    void topUp();
    void transfers();
    bool openTransfer();
    int transfersDone() const;
    void cutTransfer();
    void moneyOutOfTurn();
    void answerOutOfTurn(const Packet& packet, const Callback& handle);
    void tapWhileWaiting(QPoint at);
    void hugeLists();
    void webAddresses();
    void hostilePages();
    // Shows the activity page in the running game, as a player opens it, and leaves it up for that long.
    void openActivityPage(int millis);
    void pageUpdate();
    bool takeUpdates(const QString& picture);
    void secrets();
    void linkedCacheFolder();
    void linksOutOfGround();
    void pipesForPictures();
    void picturesCutWhileStarting();
    void frames(const QString& part);
    // Taps soon at `at` and kills the game at a moment of `moments` after it, the wait until then counted as `part`.
    void killAfterTap(QPoint at, std::uniform_int_distribution<int>& moments, const QString& part);

    int post(const Query& form);

    std::mt19937 m_random{std::mt19937::result_type(seed())};
    QTemporaryDir m_folder;
    QByteArray m_storeKey;
    SystemClock m_clock;
    server::Server m_server;
    Ledger m_ledger{m_server};
    bench::VirtualDisplay m_display;
    Pings m_pings{m_display.display};
    Window m_window;
    QTcpServer m_foreign;
    QNetworkAccessManager m_network;

    Uid m_uid = 0;
    Uid m_receiver = 0;
    int m_signIns = 0;
    QStringList m_tokens;
    QString m_deviceId;
    std::map<QString, int> m_asked;
    // The web API's posts by action.
    std::map<QString, int> m_posted;
    std::vector<Query> m_goodReports;
    int m_foreignHits = 0;
    bool m_cutNextTransfer = false;
    bool m_huge = false;
    QString m_webPay;
    // While money's answers go late and out of turn: what is held and what was seen.
    struct Turns {
        bool on = false;
        QElapsedTimer clock;
        // The command of the request being handled, whose answer is caught as it leaves, and the answer.
        std::optional<Command> holding;
        std::optional<Packet> caught;
        // By action: when each request whose answer is still held came, and the last answer given.
        std::map<QString, std::vector<qint64>> waiting;
        std::map<QString, Packet> lastReply;
        std::map<QString, int> asked;
        size_t next = 0;
        int pending = 0, late = 0, stale = 0, notCaught = 0, twins = 0, paidAgain = 0;
    } m_turns;
    // The longest wait for a frame in each part of the run.
    std::map<QString, double> m_stalls;
    // The try during which each part's longest wait came, and the try running now.
    std::map<QString, QString> m_stallTries;
    QString m_try = "the first start";
    Lifetime m_lifetime;
};

} // namespace quorvel::outside
