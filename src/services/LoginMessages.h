// What a sign-in says to the server, and what the answer means for the player's record.
#pragma once

#include "wire/Packet.h"
#include "wire/Query.h"

namespace quorvel {

struct Config;
class PublicUtils;
struct UserInfo;
struct GiftItem;
struct ImportantNotice;
struct UpdateAward;

// The device is `config.UDID`; the code is the access token of a Facebook or LINE sign-in.
Query signInQuery(const Config& config, int loginType, const QString& code);
Packet loginRequest(const Config& config, const PublicUtils& client, int loginType, const Query& query);

// Whether the reply has `data` with a whole number above 0 for `uid`.
bool namesAPlayer(const Json& reply);
void applyLoginData(const Json& data, UserInfo& user);
// The parts of the reply that the lobby shows, read as the server may write them. A gift keeps the items that name a
// whole prop, with amounts never below nothing; a notice or an award is absent unless it is an object.
std::vector<GiftItem> readGift(const Json& items);
std::optional<ImportantNotice> readImportantNotice(const Json& value);
std::optional<UpdateAward> readUpdateAward(const Json& value);

// What is saved under "LoginMsg".
Json loginRecord(const Json& reply);

} // namespace quorvel
