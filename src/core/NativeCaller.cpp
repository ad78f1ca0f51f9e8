#include "core/NativeCaller.h"

#include "core/Logger.h"

namespace quorvel {

NativeResult NativeCaller::operator()(const AndroidCall& android, const IosCall& ios, NativeCallback callback) const
{
    std::optional<NativeCall> call;
    if (m_platform == Platform::Android && android.method)
        call = {android.target, android.method, Json(android.arguments), std::move(callback)};
    else if (isIos() && ios.method)
        call = {ios.target, ios.method, ios.record ? Json(*ios.record) : Json(), std::move(callback)};
    if (!call)
        return {};
    const NativeResult result = m_shell.call(*call);
    if (!result.ok)
        m_log.wfm("Native call %s failed with code %s", call->method, result.value);
    return result;
}

Json NativeCaller::recordOf(const Json& answer)
{
    return answer.isText() ? Json::parse(answer.text().toUtf8()).value_or(Json()) : answer;
}

} // namespace quorvel
