#include "core/ServerAddresses.h"

#include "core/GameDataUtil.h"

#include <QUrl>

namespace quorvel {
namespace {

QString checked(const Json& value)
{
    const QString text = value.isText() ? value.text() : QString();
    if (text.isEmpty() || text.size() > ServerAddresses::longest)
        return {};
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == "https" || url.scheme() == "http";
    return url.isValid() && web && !url.host().isEmpty() ? text : QString();
}

} // namespace

std::optional<ServerAddresses> ServerAddresses::decode(const Json& saved)
{
    if (!saved.isObject())
        return std::nullopt;
    return ServerAddresses{.cdn = checked(saved["CDN"]),
                           .face = checked(saved["ADDRESS_FACE"]),
                           .gift = checked(saved["ADDRESS_GIFT"]),
                           .good = checked(saved["ADDRESS_GOOD"]),
                           .exg = checked(saved["ADDRESS_EXG"]),
                           .prop = checked(saved["ADDRESS_PROP"]),
                           .match = checked(saved["ADDRESS_MATCH"]),
                           .gameLogo = checked(saved["GAMELOGO_PATH"]),
                           .sign = checked(saved["ADDRESS_SIGN"]),
                           .task = checked(saved["ADDRESS_TASK"]),
                           .reward = checked(saved["ADDRESS_REWARD"]),
                           .active = checked(saved["ADDRESS_ACTIVE"]),
                           .feedback = checked(saved["ADDRESS_FEEDBACK"])};
}

ServerAddresses ServerAddresses::of(const GameDataUtil& gameData)
{
    return decode(gameData.getGameData<Json>("server")).value_or(ServerAddresses{});
}

} // namespace quorvel
