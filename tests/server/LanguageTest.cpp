// What the server writes for a player to read comes in the language of the player's district: Thai for Thailand,
// English elsewhere.
#include "harness/TestClient.h"
#include "server/Mail.h"
#include "server/Props.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/mail.pb.h"
#include "wire/rank.pb.h"
#include "wire/statusnote.pb.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace quorvel::server {
namespace {

constexpr int usa = 1;
constexpr int thailand = 4;

bool hasThai(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f; });
}

struct Reader {
    int region;
    bool thai;
};

struct Language : testing::TestWithParam<Reader> {
    Language() { ann.player().extras["region"] = GetParam().region; }

    // A text that the player reads: all in their language.
    void expectReadable(const QString& text) const
    {
        EXPECT_FALSE(text.isEmpty());
        if (GetParam().thai)
            EXPECT_TRUE(hasThai(text)) << text.toStdString();
        else
            EXPECT_FALSE(hasThai(text)) << text.toStdString();
    }
    QString pick(const char* english, const char* thai) const
    {
        return QString::fromUtf8(GetParam().thai ? thai : english);
    }
    template <class Message>
    Message askBare(Command cmd, const Query& query)
    {
        ann.send(Packet::bare(cmd, query));
        return ann.last<Message>(cmd);
    }
    std::vector<QString> pointsHistory()
    {
        std::vector<QString> events;
        for (const Json& row :
             ann.ask(CMD::CLIENT_GET_EXCHANGE_SCORE, Query("user.getScoreLog"))["data"]["list"].items())
            events.push_back(row.at(0).text());
        return events;
    }

    ManualClock clock;
    Server server{clock};
    TestClient ann{server, "ann"};
};

INSTANTIATE_TEST_SUITE_P(Readers, Language, testing::Values(Reader{usa, false}, Reader{thailand, true}),
                         [](const auto& info) { return info.param.thai ? "Thai" : "English"; });

TEST_P(Language, VipPrivileges)
{
    const Json offers = ann.ask(CMD::CLIENT_UPDATE_VIP, Query("user.vipUpgrade"))["data"];
    ASSERT_EQ(offers.items().size(), 3);
    EXPECT_EQ(offers.at(0)["mark"].text(), pick("Bronze VIP badge beside your name", "ป้าย VIP ทองแดงข้างชื่อ"));
    for (const Json& offer : offers.items()) {
        for (const char* line : {"mark", "emotion", "special_effect", "service"})
            expectReadable(offer[line].text());
    }
}

TEST_P(Language, LettersNoticesAndWhatAClaimPaid)
{
    const auto list = askBare<mail_pb::mailList>(CMD::CLIENT_EMAIL_GET_LIST, Query("mail.getList"));
    ASSERT_EQ(list.msg_list_size(), 4);
    EXPECT_EQ(QString::fromStdString(list.msg_list(0).title()), pick("Welcome gift", "ของขวัญต้อนรับ"));
    for (const auto& letter : list.msg_list()) {
        expectReadable(QString::fromStdString(letter.title()));
        expectReadable(QString::fromStdString(letter.content()));
    }
    ASSERT_GT(list.notice_list_size(), 0);
    for (const auto& notice : list.notice_list())
        expectReadable(QString::fromStdString(notice.content()));

    const auto paid = askBare<statusnote_pb::statusnote>(CMD::CLIENT_EMAIL_GET_QUICK, Query("mail.quickReward"));
    ASSERT_EQ(paid.note_size(), 2);
    EXPECT_EQ(QString::fromStdString(paid.note(0).note()), pick("50,000 chips", "50,000 ชิป"));
    EXPECT_EQ(QString::fromStdString(paid.note(1).note()), pick("3 × loudspeaker", "ลำโพง × 3"));
}

TEST_P(Language, PointsHistoryOfTheWelcomeGiftAndOfMail)
{
    ann.ask(CMD::NOVICE_GET_REWARD, Query("novice.getRegaward"));
    server.module<Mail>().post(ann.player(),
                               {.title = "Points", .content = "For you", .prize = Mail::Points, .amount = 700});
    const auto list = askBare<mail_pb::mailList>(CMD::CLIENT_EMAIL_GET_LIST, Query("mail.getList"));
    askBare<statusnote_pb::statusnote>(CMD::CLIENT_EMAIL_GET_REWARD,
                                       Query("mail.getReward").add("msg_id", list.msg_list(0).id()));

    EXPECT_EQ(ann.player().score, 3'000 + 700);
    EXPECT_EQ(pointsHistory(),
              (std::vector<QString>{pick("Mail gift", "ของขวัญทางจดหมาย"), pick("Welcome gift", "ของขวัญต้อนรับ")}));
}

TEST_P(Language, EverybodysExchangesNameThePrizesInTheReadersLanguage)
{
    // Somebody of the other language takes the first chips prize.
    TestClient bob(server, "bob");
    bob.player().extras["region"] = GetParam().thai ? usa : thailand;
    bob.player().score = 1'000'000;
    bob.ask(CMD::CLIENT_EXCHANGE, Query("exchange.change").add("id", 1).add("tabid", 1).add("type", 0));
    const Json records = ann.ask(CMD::CLIENT_GET_EXCHANGE_PF_RECORD, Query("exchange.log").add("type", 2))["data"];
    ASSERT_EQ(records.items().size(), 1);
    expectReadable(records.at(0)["name"].text());
}

TEST_P(Language, RankingRules)
{
    const auto rules = askBare<rank_pb::config>(CMD::CLTENT_TOP_RULE, Query("rank.config"));
    expectReadable(QString::fromStdString(rules.winchipsrule()));
    expectReadable(QString::fromStdString(rules.wealthrule()));
}

TEST_P(Language, LoudspeakerRefusalAndHistory)
{
    while (useProp(ann.player(), prop::horn)) {
    }
    const QString line = "zjh_uid=" + asText(ann.uid()) + ":" + ann.player().nick + ":hello";
    const auto refused = askBare<statusnote_pb::notes>(CMD::CLIENT_LABA_GAME, Query("user.broadcast").add("msg", line));
    EXPECT_EQ(QString::fromStdString(refused.note()),
              pick("You have no horns left. Get some in the shop.", "ลำโพงของคุณหมดแล้ว ซื้อเพิ่มได้ที่ร้านค้า"));

    // The history is asked for over the web, by the district that the form names.
    QNetworkAccessManager network;
    QNetworkRequest post(QUrl(server.web.base() + "/api.php"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = network.post(post, "act=user.getHornList&scid=" + QByteArray::number(GetParam().region));
    ASSERT_TRUE(eventually([&] { return reply->isFinished(); }));
    reply->deleteLater();
    const Json history = Json::parse(reply->readAll()).value_or(Json());
    ASSERT_EQ(history["data"].items().size(), 1);
    expectReadable(history["data"].at(0)["content"].text());
}

} // namespace
} // namespace quorvel::server
