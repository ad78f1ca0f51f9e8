/*
 * Checks what the bridge, sign-in and payment services ask of the phone, and what they make of its
 * answers. A Phone is a full set of core services on one platform and also a Lifetime, so it can
 * own the callbacks it passes in. The scripted shell records each call; tests compare the latest
 * one as text or feed an answer to its callback.
 */
#include "CoreFixture.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Phone : TestCore, Lifetime {
    explicit Phone(Platform platform) : TestCore({.platform = platform}) {}

    // Needs at least one recorded call, as back() on an empty list is undefined.
    QString lastCall() const { return phone.calls.back().method + phone.calls.back().arguments.encode(); }
    // The callback stays in the record, so one call can be answered several times.
    void answer(const Json& value) const { phone.calls.back().callback(value); }
};

TEST(Bridge, EachPlatformGetsItsOwnFormOfACall)
{
    // Android takes its arguments by position in an array, iOS by name in one object. A callback
    // is encoded as null in both.
    struct Row {
        std::function<void(Phone&)> operation;
        QString android;
        QString ios;
    };
    // Android gets googleid and the address with the order number appended, by & as the address
    // already has a query. iOS gets iosid and the same facts as JSON inside a text.
    const Json order = json(R"({"order": 9, "googleid": "g", "iosid": "i", "notifyurl": "u?a=1"})");
    const Row rows[] = {
        {[](Phone& p) { p.bridge.startNetWork(); }, "registerNetWork[]", R"(startNetwork{"listener":null})"},
        {[](Phone& p) { p.bridge.openPhotoIsClip(true); }, "openPhotoClip[]", R"(openPhotoAndClip{"callback":null})"},
        {[](Phone& p) { p.bridge.shareLinePhoto("p"); }, R"(shareLinePhoto["p"])", R"(shareLinePhoto{"imgPath":"p"})"},
        {[](Phone& p) { p.bridge.triggerPickImg(p); }, "pickImg[null,false]",
         R"(pickImg{"needClip":false,"scriptHandler":null})"},
        {[](Phone& p) { p.nativePayments.payByCashcard(p, 7, "t", "n", "truemoney", "c", "", {}); },
         R"(payByCashcard["7","t","n","truemoney","c","",null])",
         R"(payByCashcard{"callback":null,"cardNo":"c","customID":"7","propsName":"n","publisher":"10003",)"
         R"("serialNo":"","transactionid":"t"})"},
        {[&](Phone& p) { p.nativePayments.purchaseAnItem(p, order, {}); },
         R"(purchaseAnItem["g","u?a=1&order=9",null])",
         R"(purchaseAnItem{"callback":null,"param":"{\"gameorder\":9,\"goodsid\":\"i\",\"url\":\"u?a=1\"}"})"},
    };
    Phone android(Platform::Android), ios(Platform::Ios), windows(Platform::Windows);
    for (const Row& row : rows) {
        for (Phone* phone : {&android, &ios, &windows})
            row.operation(*phone);
        EXPECT_EQ(android.lastCall(), row.android);
        EXPECT_EQ(ios.lastCall(), row.ios);
    }
    // Windows ran every row as well, and none of them reached its shell.
    EXPECT_THAT(windows.phone.calls, IsEmpty());
}

TEST(Bridge, VibratesOnlyOnceThePlayerHasTurnedItOn)
{
    Phone android(Platform::Android);
    // Nothing is saved under "Shock" yet, so this call stays silent and only the second one below
    // is counted.
    android.bridge.shakeOneTime();
    android.gameData.setGameData("Shock", 1);
    android.bridge.shakeOneTime();
    EXPECT_EQ(android.phone.count("startVibrator"), 1);
}

TEST(Bridge, ReadsTheNumbersOfIosAndSurvivesAMissingMethod)
{
    Phone ios(Platform::Ios);
    // The value 2 tells the two readings apart: the copy takes any number but 0 as success, the
    // app check only 1.
    for (const int value : {0, 1, 2}) {
        ios.phone.script("copyToClipboard", {true, Json(value)});
        ios.phone.script("checkAppExist", {true, Json(value)});
        EXPECT_EQ(ios.bridge.copyToClipboard("7"), value != 0);
        EXPECT_EQ(ios.bridge.checkAppExist("line://"), value == 1);
    }
    // Listens from here on, so the single line expected below comes from these two calls. No
    // answer is scripted for either; the address lookup logs its failure and returns a fixed
    // address.
    const LogLines lines(ios.log);
    EXPECT_FALSE(ios.bridge.openLocation().ok);
    EXPECT_EQ(ios.bridge.getClientIpAdress(), "192.168.1.1");
    EXPECT_THAT(QStringList(lines), ElementsAre(HasText("getHostAdress failed")));
}

TEST(Bridge, BothPhonesReportSignInAndPayAlike)
{
    for (const Platform platform : {Platform::Android, Platform::Ios}) {
        Phone p(platform);
        QStringList heard;
        p.phone.updateBattery.listen(p, [&](const Json& level) { heard.append(level.text()); });
        p.bridge.startBattery();
        p.nativeLogin.onLoginScene();
        p.nativeLogin.socialLogin(p, LoginType::Line, [&](const auto& token) { heard.append(token.value()); });
        p.nativePayments.payByWallet(p, 7, "t", "35", "n", [&](const QString& code) { heard.append(code); });
        // The temporary owner ends with this statement, before the clock moves, so the answer
        // finds nobody and "gone" is never heard.
        p.nativePayments.payBySMSV2(Lifetime(), "t", "THB", "35", "n", [&](const QString&) { heard.append("gone"); });
        p.manualClock.advance(1s);
        p.bridge.closeBattery();
        // With the battery watch closed, five more minutes must add no second level to the list.
        p.manualClock.advance(5min);
        EXPECT_THAT(heard, ElementsAre("100", "local:line:" + p.phone.deviceId(), "200"));
        EXPECT_NE(p.config.PhoneModel, "");
    }
}

TEST(Bridge, ASocialSignInWaitsThroughLoadingAndFailsOnAnythingButAToken)
{
    Phone android(Platform::Android);
    QStringList heard;
    android.nativeLogin.socialLogin(android, LoginType::Facebook,
                                    [&](const auto& token) { heard.append(token.value_or("failed")); });
    // Five answers give four results, because "loading" reports nothing and leaves the sign-in
    // waiting. A token of 0 is no token, and a token that comes with "Cancel" does not count.
    for (const char* answer :
         {R"({"result": "loading"})", R"({"result": "Succ", "accessToken": 0})", "garbage",
          R"({"result": "Cancel", "accessToken": "t"})", R"({"result": "Succ", "accessToken": "t"})"})
        android.answer(Json(answer));
    EXPECT_THAT(heard, ElementsAre("failed", "failed", "failed", "t"));
}

TEST(Bridge, TakesTheDeviceForARealPhoneOnlyWhenItSaysSo)
{
    const std::pair<const char*, int> rows[] = {
        {R"({"realPhone": true})", 1},  {R"({"realPhone": 1})", 1}, {R"({"realPhone": "1"})", 1},
        {R"({"realPhone": false})", 0}, {R"({"realPhone": 0})", 0}, {R"({"realPhone": "0"})", 0},
        {R"({"model": "m"})", 0},
    };
    for (const auto& [answer, realPhone] : rows) {
        Phone android(Platform::Android);
        // A value that no row expects, so a match proves that the answer was written.
        android.config.RealPhone = -1;
        android.nativeLogin.onLoginScene();
        android.answer(Json(answer));
        EXPECT_EQ(android.config.RealPhone, realPhone) << answer;
    }
}

} // namespace
} // namespace quorvel
