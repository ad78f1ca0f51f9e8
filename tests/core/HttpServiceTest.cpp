/*
 * Drives HttpService against a local stub web server and compares both sides of an exchange: the
 * bodies and targets that the server records, and the callbacks that the fixture turns into
 * strings in `outcomes`. Requests are asynchronous, so a test must settle before it reads either
 * list.
 */
#include "CoreFixture.h"
#include "base/Xxtea.h"
#include "support/StubWebServer.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

struct HttpServiceTest : CoreTest {
    int post(const QString& url, const Form& params = {})
    {
        return http.POST_URL(this, url, params, onResult, onError);
    }
    // Waits until the device has no request under way. Settling after each request also fixes the
    // order of `outcomes`.
    void settle()
    {
        ASSERT_TRUE(eventually([this] { return !device.busy(); }));
    }

    StubWebServer web;
    QStringList outcomes;
    // A reply that cannot be read as JSON still counts as a result, but a null one, recorded as
    // "nothing".
    HttpService::OnResult onResult = [this](const auto& reply) {
        outcomes.append(reply ? reply->encode() : "nothing");
    };
    // A failure carries a message only when the transport failed; otherwise its code is the HTTP
    // status.
    HttpService::OnError onError = [this](const HttpFailure& failure) {
        outcomes.append(failure.message ? "transport" : QString::number(failure.code));
    };
};

TEST_F(HttpServiceTest, APostCarriesTheClientFieldsFirstAndAGetCarriesNothing)
{
    web.serve("/api.php", R"({"code": 200})");
    publicUtils.setMyDistrict("Thailand");
    publicUtils.setLanguageByDistrict("Thailand");
    phone.network = NetType::Mobile;
    post(web.url("/api.php"), {{"act", "login.beforeLogin"}, {"ver", "a&b"}});
    settle();
    http.GET_URL(this, web.url("/api.php"), {{"act", "x"}}, onResult);
    settle();
    // The caller's `ver` follows the client's own instead of replacing it, so the name occurs
    // twice. Its "a&b" must arrive as a%26b, or the ampersand would split the field.
    EXPECT_EQ(web.requests[0].body, "pid=1&appid=2&mcid=1002&scid=4&ver=1.5.5&netType=3&language=2&lanPackVersion=0"
                                    "&act=login.beforeLogin&ver=a%26b");
    // The parameters given to GET_URL do not reach the address.
    EXPECT_EQ(web.requests[1].target, "/api.php");
    EXPECT_THAT(outcomes, ElementsAre(R"({"code":200})", R"({"code":200})"));
}

TEST_F(HttpServiceTest, TellsABadBodyABadStatusAndAFailedTransportApart)
{
    web.serve("/text", "ok");
    web.serve("/broken", "{}", 500);
    for (const QString& url : {web.url("/text"), web.url("/broken"), QString("http://127.0.0.1:1/")}) {
        post(url);
        settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("nothing", "500", "transport"));
}

TEST_F(HttpServiceTest, CancellingOrRestartingSilencesOnlyItsOwnRequests)
{
    web.serve("/first", "[1]");
    web.serve("/second", "[2]");
    EXPECT_EQ(post(web.url("/first")), 1);
    EXPECT_EQ(post(web.url("/second")), 2);
    http.CANCEL(1);
    // Cancelling a number that was never handed out must leave request 2 alone.
    http.CANCEL(99);
    // These services are a temporary, destroyed at the end of the statement with their request
    // still open, so no callback may come from it.
    CoreServices(device).http.POST_URL(this, web.url("/first"), {}, onResult, onError);
    settle();
    EXPECT_THAT(outcomes, ElementsAre("[2]"));
}

TEST_F(HttpServiceTest, TheCallersValueWinsOverADefaultExceptWhenCloning)
{
    web.serve("/raw", "plain");
    http.setDefaultURL(web.url("/raw"));
    http.setDefaultParameter("a", "default");
    http.setDefaultParameter("b", "default");
    http.GETNoPass(this, {{"a", "mine"}}, [this](const QByteArray& body) { outcomes.append(body); });
    settle();
    EXPECT_EQ(web.requests[0].target, "/raw?a=mine&b=default");
    EXPECT_THAT(outcomes, ElementsAre("plain"));
    // Here the default for "a" survives the caller's value, the opposite of the merge in the
    // request above.
    EXPECT_EQ(http.cloneDefaultParams({{"a", "mine"}}), (Form{{"a", "default"}, {"b", "default"}}));
}

TEST_F(HttpServiceTest, TheEncodedModeSendsOneEncipheredValue)
{
    TestCore core({.requestKey = "request-key!"});
    core.config.encodedRequests = true;
    web.serve("/api.php", xxteaEncrypt("[7]", "request-key!").toBase64());
    core.http.POST_URL(this, web.url("/api.php"), {{"act", "x"}}, onResult);
    // This core is not the fixture's, so settle() would watch the wrong device; the outcome itself
    // is awaited.
    ASSERT_TRUE(eventually([&] { return !outcomes.isEmpty(); }));
    // The parameters travel as one JSON object without the client fields. Base64 can contain +, /
    // and =, hence the percent-encoding.
    EXPECT_EQ(web.requests[0].body,
              "api=" + xxteaEncrypt(R"({"act":"x"})", "request-key!").toBase64().toPercentEncoding());
    EXPECT_THAT(outcomes, ElementsAre("[7]"));
}

TEST_F(HttpServiceTest, NoSecretReachesTheLog)
{
    const LogLines lines(log);
    // The secret is planted in the reply's body and header, and below in the address and two
    // parameters, so that each way into the log is tried.
    web.serve("/api.php", R"({"data": {"token": "SECRET"}})", 403, "Set-Cookie: id=SECRET\r\n");
    post(web.url("/api.php?token=SECRET"), {{"act", "user.x"}, {"token", "SECRET"}, {"imei", "SECRET"}});
    settle();
    EXPECT_THAT(lines.join(u'\n'),
                ::testing::AllOf(HasText("act=user.x&"), HasText("[1] code=403"), ::testing::Not(HasText("SECRET"))));
}

} // namespace
} // namespace quorvel
