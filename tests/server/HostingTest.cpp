#include "harness/TestClient.h"
#include "server/SignIn.h"
#include "server/StartUp.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel::server {
namespace {

using namespace PrivateConfig_pb;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int game = 7001;

// Takes a stake from whoever joins and hands it back; a stake that is in play keeps its owner at the table.
class PlainTable final : public Table {
public:
    static constexpr Chips stake = 500;
    static constexpr int inPlayCode = 108;

    explicit PlainTable(const TableSetup& setup) : Table(setup), bot(addBot(1000, 2000)) {}

    Player& bot;
    bool inPlay = false;

private:
    void onJoin(Player& player, Arrival arrival) override
    {
        if (arrival != Arrival::Return)
            take(player, stake);
        sendJoinReply(player, arrival);
    }
    void onLeave(Player& player) override { pay(player, stake); }
    bool onPacket(Player&, const Packet&) override { return false; }
    std::optional<Refusal> leaveRefusal(const Player&) const override
    {
        return inPlay ? std::optional(Refusal{inPlayCode}) : std::nullopt;
    }
};

class Hosting : public testing::Test {
protected:
    Hosting()
    {
        server.rooms.add<PlainTable>({.gameId = game, .level = 10, .limitMin = 1000, .limitMax = 2'000'000});
        server.rooms.add<PlainTable>({.gameId = game, .level = 20, .limitMin = 100'000});
        server.rooms.add<PlainTable>({.gameId = game, .level = 30, .limitMin = 900'000});
    }
    ~Hosting() override { EXPECT_EQ(server.chipsAstray(), 0); }

    static PlainTable& tableOf(const TestClient& client) { return *static_cast<PlainTable*>(client.player().table); }
    static void chat(TestClient& client, ChatKind kind, Uid target = 0)
    {
        UserChatPB line;
        line.set_chattype(int(kind));
        line.set_atuid(target);
        client.send(CMD::ZJH_SUB_CHAT_CMD, line);
    }

    QByteArray fetch(const QString& url, const QByteArray& form = {})
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        return reply->readAll();
    }
    Json beforeLogin(const QByteArray& fields = {})
    {
        return Json::parse(fetch(server.web.base() + "/api.php", "act=login.beforeLogin&" + fields)).value_or(Json());
    }

    ManualClock clock;
    Server server{clock};
    QNetworkAccessManager network;
    TestClient ann{server, "ann"};
};

TEST_F(Hosting, TellsAClientWhereThingsAreAndWhatIsNew)
{
    server.module<StartUp>().offerUpdate({.version = "1.5.10", .archive = "zip"});
    const Json data = beforeLogin("ver=1.5.5")["data"];
    EXPECT_EQ(data["svr"]["hall"].at(0).at(1).intOr(0), server.hall.port());
    EXPECT_EQ(fetch(data["upd"].at(0)["url"].text()), "zip");
    EXPECT_THAT(beforeLogin("ver=1.5.10")["data"]["upd"].items(), IsEmpty());

    const QString face = server.accounts.bots().front()->fid;
    EXPECT_TRUE(face.startsWith(data["cdn"].text() + data["img"]["face"].text()));
    EXPECT_FALSE(QImage::fromData(fetch(face)).isNull());
    EXPECT_EQ(fetch(server.web.cdn() + "face/..%2Faccounts.json"), "");

    server.module<StartUp>().maintenance = Maintenance{1, 2, "Back soon"};
    EXPECT_EQ(beforeLogin()["data"]["msg"]["English"].text(), "Back soon");
    EXPECT_EQ(TestClient(server, "bob").lastJson(CMD::SERVER_LOGIN_FAILED)["code"].intOr(0), 204);
}

TEST_F(Hosting, AnswersOnTheCommandOfTheRequest)
{
    ann.clear();
    server.accounts.grant(ann.player(), 5);
    EXPECT_EQ(ann.lastJson(CMD::SERVER_HALL_BROADCAST)["event"].intOr(0), 3);
    EXPECT_EQ(ann.ask(CMD::TRANS_COIN, Query("user.getMoney"))["data"]["gold"].integer(), Accounts::startingChips + 5);
    ann.send(Packet::bare(CMD::SVIP_INFO, Query("no.such")));
    EXPECT_EQ(ann.inbox().back().cmd(), CMD::SVIP_INFO);
    EXPECT_TRUE(ann.inbox().back().isFailure());

    EXPECT_FALSE(server.accounts.charge(ann.player(), Accounts::startingChips + 6));
    EXPECT_FALSE(server.accounts.charge(ann.player(), -1));
}

TEST_F(Hosting, ATokenHoldsUntilTheSignOutOrTheNextSignIn)
{
    ann.reconnect();
    EXPECT_EQ(ann.count(CMD::SERVER_LOGIN_SUCCESS), 2);

    TestClient otherPhone(server, "ann");
    EXPECT_EQ(ann.count(CMD::SERVER_LOGIN_ELIMINATE), 1);
    EXPECT_FALSE(ann.isConnected());
    otherPhone.send(CMD::CLIENT_LOGINOUT);
    for (TestClient* client : {&ann, &otherPhone}) {
        client->reconnect();
        EXPECT_EQ(client->lastJson(CMD::SERVER_LOGIN_FAILED)["code"].intOr(0), 201);
        EXPECT_NE(client->ask(CMD::SERVER_USERINFO, Query("user.getMoney"))["code"].intOr(0), 200);
    }
}

TEST_F(Hosting, AccountsSurviveARestartAndTheFileHoldsNoSecret)
{
    const QTemporaryDir home;
    const Options options{home.filePath("server/accounts.json")};
    Json first;
    {
        Server before(clock, options);
        const TestClient client(before, "a-device");
        first = client.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"];
        before.accounts.setMoney(client.player(), 9'000'000'000'000'001);
    }
    QFile file(options.accountsFile);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_THAT(QString(file.readAll()), Not(AnyOf(HasText("a-device"), HasText(first["token"].text()))));

    Server after(clock, options);
    const TestClient client(after, "a-device");
    EXPECT_EQ(first["uid"].text().size(), 8);
    EXPECT_EQ(client.uid(), first["uid"].integer());
    EXPECT_EQ(client.player().money(), 9'000'000'000'000'001);
    EXPECT_TRUE(first["register"].isSet());
    EXPECT_FALSE(client.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["register"].isSet());
}

TEST_F(Hosting, AdmitsByChips)
{
    ann.enter(game, 1, 1);
    EXPECT_EQ(tableOf(ann).room().level, 20);
    ann.send(CMD::CLIENT_LOGOUT_GAME);

    ann.enter(game, 1, 15);
    server.accounts.setMoney(ann.player(), 999);
    ann.enter(game, 1, 10);
    server.accounts.setMoney(ann.player(), 2'000'001);
    ann.enter(game, 1, 10);
    EXPECT_THAT(ann.tableMessages(), ElementsAre(5100, 11005, 5101, 11006, 11006));
    EXPECT_THAT(ann.refusals(), ElementsAre(LOGIN_USER_LESS_MONEY, LOGIN_USER_MUCH_MONEY));
}

TEST_F(Hosting, ChangesTableAndClosesTheOneLeftEmpty)
{
    ann.enter(game, 1, 10);
    const int first = tableOf(ann).id();
    const Player& bot = tableOf(ann).bot;
    tableOf(ann).inPlay = true;
    ann.send(CMD::ZJH_SUB_CHANGE_TABLE_CMD);
    EXPECT_THAT(ann.refusals(), ElementsAre(PlainTable::inPlayCode));

    tableOf(ann).inPlay = false;
    ann.send(CMD::ZJH_SUB_CHANGE_TABLE_CMD);
    const auto reply = ann.last<UserLoginTableSuccessPB>(CMD::ZJH_SUB_JOIN_BACK_CMD);
    EXPECT_NE(reply.tid(), first);
    EXPECT_EQ(reply.ischangetable(), 1);
    clock.advance(0ms);
    EXPECT_EQ(server.rooms.tables().size(), 1);
    EXPECT_EQ(bot.table, nullptr);
}

TEST_F(Hosting, KeepsThePlaceOfSomebodyWhoDroppedForAWhile)
{
    TestClient bob(server, "bob");
    ann.enter(game, 1, 10);
    bob.enter(game, 1, 10);
    ann.drop();
    clock.advance(59s);
    ann.reconnect();
    EXPECT_EQ(ann.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["roomid"].intOr(0), tableOf(bob).id());
    EXPECT_THAT(ann.tableMessages(), ElementsAre(5100, 5100));
    EXPECT_THAT(bob.tableMessages(), ElementsAre(5100, 5107, 5107));

    ann.drop();
    clock.advance(60s);
    ann.reconnect();
    EXPECT_EQ(ann.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["roomid"].intOr(-1), 0);
    EXPECT_EQ(ann.player().money(), Accounts::startingChips);
}

TEST_F(Hosting, RelaysChatAndChargesForProps)
{
    TestClient bob(server, "bob");
    ann.enter(game, 1, 10);
    bob.enter(game, 1, 10);
    const Uid bot = tableOf(ann).bot.uid;
    ann.player().freeProps = 1;
    server.accounts.setMoney(ann.player(), 150);

    chat(ann, ChatKind::Text, bot);
    chat(ann, ChatKind::VipFace);
    chat(ann, ChatKind::Prop, 42);
    for (int i = 0; i < 3; ++i)
        chat(ann, ChatKind::Prop, bot);
    EXPECT_THAT(ann.refusals(), ElementsAre(USER_VIP_NOT_VALID, CHAT_AT_USER_NOT_EXSIT, CHAT_MAGIC_TOO_LESS_MONEY));
    EXPECT_EQ(ann.count(CMD::ZJH_SUB_CHAT_BROAD_CMD), 3);
    const auto money = [](Chips chips) { return testing::Property(&UserChatBroadPB::money, chips); };
    EXPECT_THAT(bob.all<UserChatBroadPB>(CMD::ZJH_SUB_CHAT_BROAD_CMD), ElementsAre(money(150), money(50)));
}

TEST_F(Hosting, ABotAcceptsAFriendRequest)
{
    ann.enter(game, 1, 10);
    const Chips before = ann.player().money();
    ClientAddFriendReqPB request;
    request.set_friendid(tableOf(ann).bot.uid);
    ann.send(CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ, request);
    clock.advance(7s);
    EXPECT_EQ(ann.last<ServerResponseAddFriendPB>(CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND).type(), 0);

    ann.send(CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ, request);
    EXPECT_EQ(ann.last<ServerAddFriendReqPB>(CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ).status(), 1);
    EXPECT_EQ(ann.player().money(), before - Table::friendRequestFee);
}

TEST_F(Hosting, AFriendRequestAskedAgainWhileItWaitsIsPaidOnce)
{
    ann.enter(game, 1, 10);
    const Chips before = ann.player().money();
    ClientAddFriendReqPB request;
    request.set_friendid(tableOf(ann).bot.uid);
    ann.send(CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ, request);
    ann.send(CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ, request);
    EXPECT_EQ(ann.count(CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ), 1);
    EXPECT_EQ(ann.player().money(), before - Table::friendRequestFee);
    clock.advance(7s);
    EXPECT_EQ(ann.count(CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND), 1);
    EXPECT_EQ(ann.player().money(), before - Table::friendRequestFee);
}

// Tests on the same machine open sockets all the while: one of them must not take the port of a hall that does not
// listen for a moment, or the hall could never listen again.
TEST_F(Hosting, RefusesConnectsWhileNotListeningAndHoldsItsPortMeanwhile)
{
    const quint16 port = server.hall.port();
    server.hall.setListening(false);
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(eventually([&] { return refused.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(refused.error(), QAbstractSocket::ConnectionRefusedError);

    // Bound as the own end of a connection is, without leave to share the port.
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_NE(::bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(other);

    server.hall.setListening(true);
    EXPECT_EQ(server.hall.port(), port);
    QTcpSocket taken;
    taken.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(eventually([&] { return taken.state() == QAbstractSocket::ConnectedState; }));
}

TEST(Decks, AStackedDeckIsStillAWholeDeck)
{
    Decks decks(3);
    decks.stack({Card(0x31), Card(0x02)});
    Deck deck = decks.next();
    std::vector<Card> cards;
    while (deck.size() > 0)
        cards.push_back(deck.draw());
    EXPECT_EQ(cards[0], Card(0x31));
    EXPECT_EQ(cards[1], Card(0x02));
    EXPECT_TRUE(std::ranges::is_permutation(cards, fullDeck()));
}

} // namespace
} // namespace quorvel::server
