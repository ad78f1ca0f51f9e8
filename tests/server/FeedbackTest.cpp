/*
 * Sends messages to customer service as multipart forms over HTTP and reads the answers back over
 * the same player's game connection. The token from the login reply and the uid tie the two
 * channels together. Answers fall due on the manual clock, so a test moves the time itself, while
 * HTTP replies and broadcasts arrive through the event loop and are awaited with eventually.
 */
#include "server/Feedback.h"

#include "harness/TestClient.h"
#include "server/SignIn.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/HallEvent.h"
#include "wire/question.pb.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace quorvel::server {
namespace {

QByteArray png()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    // The format must be named, since a buffer has no file name from which Qt could tell it.
    image.save(&bytes, "PNG");
    return bytes.data();
}

struct CustomerService : testing::Test {
    // The defaults make a message the server accepts, so a test sets only the field it is about.
    // An unset token or uid stands for those of ann; a token set to an empty text is sent empty.
    struct Message {
        QString content = "The table froze";
        QString type = "3";
        QByteArray picture;
        std::optional<QString> token;
        std::optional<QString> uid;
    };

    // As the client posts it: a file part, with or without a file, then the fields.
    Json post(const Message& message)
    {
        // Allocated on the heap because the upload reads from it after post returns. It becomes a
        // child of the reply below and is deleted together with it.
        auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setRawHeader("Content-Disposition", message.picture.isEmpty()
                                                     ? R"(form-data; name="file"; filename="")"
                                                     : R"(form-data; name="file"; filename="shot.png")");
        file.setRawHeader("Content-Type", "multipart/form-data");
        file.setBody(message.picture);
        parts->append(file);
        const std::vector<std::pair<QString, QString>> fields{{"act", "user.addFeedBack"},
                                                              {"token", message.token.value_or(token())},
                                                              {"uid", message.uid.value_or(asText(ann.uid()))},
                                                              {"content", message.content},
                                                              {"type", message.type},
                                                              {"language", "4"}};
        for (const auto& [name, value] : fields) {
            QHttpPart text;
            text.setRawHeader("Content-Disposition", "form-data; name=\"" + name.toLatin1() + '"');
            // The value travels as UTF-8, which Thai messages need; the field names are plain
            // ASCII.
            text.setBody(value.toUtf8());
            parts->append(text);
        }
        QNetworkReply* reply = network.post(QNetworkRequest(QUrl(server.web.base() + "/api.php")), parts);
        parts->setParent(reply);
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        // Only schedules the deletion for the event loop, so the body can still be read on the
        // next line.
        reply->deleteLater();
        // A body that is not JSON becomes an empty value, whose code reads as 0 and fails the
        // caller's check.
        return Json::parse(reply->readAll()).value_or(Json());
    }
    QString token() const { return ann.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["token"].text(); }
    // Returns the outer data object, which holds the flag "new" beside the list, itself named
    // "data". Reading it has an effect: answers seen once are no longer new.
    Json history() { return ann.ask(CMD::FEEDBACK_RECORD, Query("user.getFeedBack"))["data"]; }
    QByteArray fetch(const QString& url)
    {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        reply->deleteLater();
        return reply->readAll();
    }

    ManualClock clock;
    Server server{clock};
    QNetworkAccessManager network;
    TestClient ann{server, "ann"};
};

TEST_F(CustomerService, RefusesWhatItCannotTakeWithACode)
{
    // Each message differs from the defaults in a single field, so the code can be put down to
    // that field: 401 where token or uid do not fit, 400 where the content, type or picture is not
    // acceptable.
    const std::vector<std::pair<Message, int>> refused{
        {{.token = "not-the-token"}, 401},      {{.uid = "99999999"}, 401}, {{.content = "   "}, 400},
        {{.content = QString(201, u'x')}, 400}, {{.type = "5"}, 400},       {{.picture = "GIF89a not a picture"}, 400},
    };
    for (const auto& [message, code] : refused)
        EXPECT_EQ(post(message)["code"].intOr(0), code) << message.content.left(10).toStdString();
    // None of the refused messages has left an entry.
    EXPECT_EQ(history()["data"].items().size(), 0u);
    // The limit counts characters, not bytes: 200 of these Thai letters take 600 bytes in UTF-8
    // and are accepted, while 201 plain letters were refused.
    EXPECT_EQ(post({.content = QString(200, u'ก')})["code"].intOr(0), 200);
}

TEST_F(CustomerService, ARefusalIsToldInThePlayersLanguage)
{
    for (const auto& [region, told] :
         {std::pair{1, "Choose what the message is about"}, std::pair{4, "กรุณาเลือกหัวข้อของข้อความ"}}) {
        // The region kept with the player decides the language. The form's own language field is
        // the same "4" in both rounds, yet the first is answered in English.
        ann.player().extras["region"] = region;
        EXPECT_EQ(post({.type = "5"})["msg"].text(), QString::fromUtf8(told));
    }
}

TEST_F(CustomerService, AnswersEachMessageALittleLaterAndSaysSo)
{
    // The two messages differ in type, 4 and the default 3, which the comparison of their answers
    // below relies on.
    ASSERT_EQ(post({.content = "First", .type = "4"})["code"].intOr(0), 200);
    ASSERT_EQ(post({.content = "Second", .picture = png()})["code"].intOr(0), 200);
    Json shown = history();
    EXPECT_EQ(shown["new"].intOr(-1), 0);
    ASSERT_EQ(shown["data"].items().size(), 2u);
    const Json newest = shown["data"].items()[0];
    EXPECT_EQ(newest["content"].text(), "Second");
    EXPECT_TRUE(newest["reply"].text().isEmpty());
    // The player's picture is kept under a name of the server's and served back.
    ASSERT_FALSE(newest["img"].text().isEmpty());
    EXPECT_FALSE(QImage::fromData(fetch(server.web.cdn() + "feedback/" + newest["img"].text())).isNull());

    // Counts the notices in the whole inbox, so the number grows over the test and is not reset by
    // reading the history.
    const auto answered = [this] {
        int count = 0;
        for (const Packet& packet : ann.inbox()) {
            if (packet.cmd() == CMD::SERVER_HALL_BROADCAST &&
                packet.readJson().value_or(Json())["event"].intOr(0) == int(HallEvent::FeedbackAnswered))
                ++count;
        }
        return count;
    };
    // Both messages were posted at the same manual time and fall due together: one millisecond
    // early there is no notice, and with the last millisecond there are two.
    clock.advance(Feedback::answerTime - 1ms);
    EXPECT_EQ(answered(), 0);
    clock.advance(1ms);
    EXPECT_TRUE(eventually([&] { return answered() == 2; })) << answered();
    shown = history();
    // A flag and not a count: two answers are unread and the value is 1.
    EXPECT_EQ(shown["new"].intOr(-1), 1);
    for (const Json& entry : shown["data"].items()) {
        EXPECT_FALSE(entry["reply"].text().isEmpty());
        EXPECT_FALSE(entry["retime"].text().isEmpty());
    }
    // Each is answered by its kind.
    EXPECT_NE(shown["data"].items()[0]["reply"].text(), shown["data"].items()[1]["reply"].text());
    // Read once, it is no longer new.
    EXPECT_EQ(history()["new"].intOr(-1), 0);

    // Every third answer carries a picture.
    ASSERT_EQ(post({.content = "Third"})["code"].intOr(0), 200);
    clock.advance(Feedback::answerTime);
    const QString picture = history()["data"].items()[0]["reimg"].text();
    ASSERT_FALSE(picture.isEmpty());
    // This path is complete below the base address, whereas the player's own picture needed
    // "feedback/" put before its name.
    EXPECT_FALSE(QImage::fromData(fetch(server.web.cdn() + picture)).isNull());
}

TEST_F(CustomerService, ABannedPlayerMayStillWrite)
{
    // The ban ends an hour after the manual clock's time, and that clock is not moved, so it is
    // still in force when the message is posted.
    server.module<SignIn>().ban(ann.player(), clock.wallTime().toSecsSinceEpoch() + 3600);
    EXPECT_EQ(post({.token = ""})["code"].intOr(0), 200);
    // Counted in the player's own record, without asking over the connection of the banned player.
    EXPECT_EQ(ann.player().extras["feedback"].toArray().size(), 1);
}

TEST_F(CustomerService, TheQuestionsComeInTopicsOfWholePairs)
{
    ann.send(Packet::bare(CMD::SERVER_QUESTION, Query("setting.getQuestion").add("scmd", 110).add("qver", 0)));
    ASSERT_TRUE(eventually([&] { return ann.count(CMD::SERVER_QUESTION) == 1; }));
    const auto reply = ann.last<question_pb::Question>(CMD::SERVER_QUESTION);
    ASSERT_EQ(reply.qlist_size(), 6);
    for (const auto& topic : reply.qlist()) {
        EXPECT_FALSE(topic.tab().empty());
        EXPECT_GE(topic.qa_size(), 2);
        // The presence checks tell that both fields were sent; the answer must also hold some
        // text.
        for (const auto& pair : topic.qa())
            EXPECT_TRUE(pair.has_q() && pair.has_a() && !pair.a().empty());
    }
}

} // namespace
} // namespace quorvel::server
