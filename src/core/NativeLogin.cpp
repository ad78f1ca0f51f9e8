#include "core/NativeLogin.h"

#include "core/Config.h"
#include "core/UserInfo.h"

namespace quorvel {
namespace {

constexpr auto slot = NativeCall::callbackSlot;

} // namespace

void NativeLogin::onLoginScene()
{
    m_native({"onLoginScene", {slot}}, {"onLoginScene", QJsonObject{{"callback", slot}}},
             Owner(m_lifetime).guard([this](const Json& answer) { phoneInfo(NativeCaller::recordOf(answer)); }));
}

bool NativeLogin::socialLogin(Owner owner, int loginType, OnToken onToken) const
{
    const auto onAnswer = [isIos = m_native.isIos(), onToken = std::move(onToken)](const Json& answer) {
        const Json record = NativeCaller::recordOf(answer);
        const QString result = isIos ? "Succ" : record["result"].text();
        const QString token = record["accessToken"].text();
        if (result != "loading")
            onToken(result == "Succ" && !token.isEmpty() && token != "0" ? std::optional(token) : std::nullopt);
    };
    const char* androidMethod = loginType == LoginType::Facebook ? "onFaceBookSDKLogin" : "onLineSDKLogin";
    const QJsonObject record{{"loginType", loginType}, {"handler", slot}};
    return m_native({androidMethod, {slot}}, {"handleLogin", record}, owner.guard(onAnswer)).ok;
}

void NativeLogin::phoneInfo(const Json& phone)
{
    m_config.PhoneModel = phone["model"].text();
    m_config.AFID = phone["AFID"].text();
    m_config.ADID = phone["ADID"].text();
    // The native sides report this as true, 1 or "1"; 0 and "0" are a false report, not a set one.
    const Json realPhone = phone["realPhone"];
    m_config.RealPhone = realPhone.value().isBool() ? realPhone.value().toBool() : realPhone.integerOr(0) != 0;
}

} // namespace quorvel
