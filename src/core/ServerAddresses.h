// The picture addresses that the start-up configuration names, as one checked record that screens read by field.
#pragma once

#include "base/Json.h"

#include <optional>

namespace quorvel {

class GameDataUtil;

// What the login scene saved of "login.beforeLogin" under "server": the image base (`cdn`) and each folder's address
// under it. Every address is checked as the client checks any address the server names: http or https with a host,
// and no longer than `longest`; one that fails is none, and a picture asked for under it is not fetched.
struct ServerAddresses {
    static constexpr qsizetype longest = 1024;

    QString cdn;
    QString face;
    QString gift;
    QString good;
    QString exg;
    QString prop;
    QString match;
    QString gameLogo;
    QString sign;
    QString task;
    QString reward;
    QString active;
    QString feedback;

    bool operator==(const ServerAddresses&) const = default;
    // Nothing for a record that is no object.
    static std::optional<ServerAddresses> decode(const Json& saved);
    // As saved now, or none of them before the first start-up configuration.
    static ServerAddresses of(const GameDataUtil& gameData);
};

} // namespace quorvel
