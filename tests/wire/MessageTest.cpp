/*
 * Pins the messages and text queries to exact bytes. Schemas are checked by decoding hex written
 * by hand and by comparing serialized output with it, which catches a wrong field number that a
 * round trip would hide. Queries are built, printed and parsed again, and the assertions at the
 * top tie the command tables to the schemas while compiling.
 */
#include "support/Testing.h"
#include "wire/Common.pb.h"
#include "wire/DzpkCommands.h"
#include "wire/Hundreds.pb.h"
#include "wire/HundredsCommands.h"
#include "wire/Packet.h"
#include "wire/Query.h"
#include "wire/TexasHoldem.pb.h"
#include "wire/ZJH.h"
#include "wire/ZjhCommands.h"
#include "wire/commonHall.h"
#include "wire/rank.pb.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

// A game's table wins over the shared one, and agrees with its schema.
static_assert(zjh::CMD::ZJH_SUB_EXIT_CMD.sub == 4098 && CMD::ZJH_SUB_EXIT_CMD.sub == 11003);
// A mismatch between a command table and its schema stops the build here, before a test can run.
static_assert(zjh::CMD::ZJH_SUB_CHAT_CMD == CMD::ZJH_SUB_CHAT_CMD);
static_assert(zjh::CMD::SERVER_SHOWLAIZI.sub == ZJH_pb::ZJH_SUB_BROAD_CREATE_JOKER);
static_assert(dzpk::CMD::SUB_USER_JOIN_SUCC.sub == TexasHoldem_pb::SUB_USER_JOIN_SUCC);
static_assert(hundreds::CMD::SERVER_COMMAND_BROAD_GAME_OVER.sub == Hundreds_pb::SERVER_COMMAND_BROAD_GAME_STATUS);
static_assert(std::same_as<ZJH_pb::UserBasePB, PrivateConfig_pb::UserBasePB>);
static_assert(!std::same_as<ZJH_pb::ReportErrorCode, PrivateConfig_pb::ReportErrorCode>);
// Hold'em tables read the exit broadcast with the three-card message.
static_assert(int(TexasHoldem_pb::UserExitBroadPB::kTheUidFieldNumber) ==
                  int(PrivateConfig_pb::UserExitBroadPB::kTheUidFieldNumber) &&
              std::same_as<decltype(TexasHoldem_pb::UserExitBroadPB().theuid()),
                           decltype(PrivateConfig_pb::UserExitBroadPB().theuid())>);

// The command numbers are arbitrary here; the body alone is decoded, and a body that does not
// parse gives an empty optional.
template <class Message>
std::optional<Message> decode(const char* digits)
{
    return Packet({102, 1}, QByteArray::fromHex(digits)).read<Message>();
}

TEST(Schemas, ReadHandEncodedMessages)
{
    // Field 5 holds -1 as a varint of ten bytes, the sign extended to 64 bits. The nested money of
    // 5,000,000,000 does not fit 32 bits, and b801 is a two-byte tag, for field 23.
    const auto join =
        decode<PrivateConfig_pb::UserLoginTableSuccessPB>("0807 28ffffffffffffffffff01 5206 1080e497d012 b801b917")
            .value();
    EXPECT_EQ(join.tid(), 7);
    EXPECT_EQ(join.nextseat(), -1);
    EXPECT_EQ(join.myinfo().money(), 5'000'000'000);
    EXPECT_EQ(join.gameid(), 3001);

    // Field 3 comes twice, as the plain value 1801 and as the packed run 1a02 1d00; both forms
    // must end up in one list.
    const auto hand = decode<Hundreds_pb::GameEndCardsPB>("0800 1008 1801 1a02 1d00").value();
    EXPECT_TRUE(hand.has_pos());
    EXPECT_THAT(hand.cards(), ElementsAre(0x01, 0x1d, 0));

    const auto ranks = decode<rank_pb::rankList>("120d 0805 1a04 3530302b 2203 e0b881").value();
    EXPECT_EQ(fromWire(ranks.user().rank_id()), "500+");
    EXPECT_EQ(fromWire(ranks.user().nick()), "ก");
}

TEST(Schemas, WriteHandEncodedMessages)
{
    Common_pb::CommLoginRoom room;
    room.set_gameid(5001);
    room.set_subgameid(1);
    room.set_level(100);
    EXPECT_EQ(serialized(room).toHex(), "08892710011864");

    TexasHoldem_pb::CMD_C_AddBetPB check;
    check.set_operatetype(TexasHoldem_pb::USE_OPERATE_CHECK);
    // A zero that was set is still written, as 1000; leaving out the call would drop those two
    // bytes.
    check.set_bet(0);
    EXPECT_EQ(serialized(check).toHex(), "08021000");
}

TEST(Schemas, AreLenientButNeverReadAFailureAsSuccess)
{
    // 7801 is field 15 with the value 1, which must not disturb gold. The cut list below states 13
    // bytes and brings two, so it is refused.
    EXPECT_EQ(decode<commonHall_pb::Newguide>("7801").value().gold(), 0);
    EXPECT_EQ(decode<TexasHoldem_pb::UserSitSuccessBroadPB>("0863").value().sitresult(), 99);
    EXPECT_FALSE(decode<rank_pb::rankList>("120d 0805"));
    // Empty bytes can be a valid protobuf message, so the content type has to decide that this is
    // a failure.
    EXPECT_FALSE(Packet({102, 1}, {}, ContentType::Failure).read<rank_pb::rankList>());
}

TEST(Query, EncodesEveryValueOnce)
{
    // Unescaped, the text would add a second act. A space becomes %20 and a plus %2B, since
    // parsing reads a bare plus as a space.
    const QString typed = "a&act=x +100% ก?";
    const QByteArray text = Query("user.broadcast").add("msg", typed).add("n", -5).text();
    EXPECT_EQ(text, "act=user.broadcast&msg=a%26act%3Dx%20%2B100%25%20%E0%B8%81%3F&n=-5");
    EXPECT_EQ(Query::parse(text).value("msg"), typed);
    EXPECT_EQ(Query::toPath("get_friend.app").add("uid", 7).text(), "get_friend.app?uid=7");
}

TEST(Query, ReadsFormsAndPaths)
{
    // The question mark inside a value must not be taken for the end of a path, as it is in
    // get_friend.app?uid=7. A value that is no number gives an empty integer, not 0.
    const Query form = Query::parse("scmd=43&junk&act=user.newguide&say=why?+so&empty=");
    EXPECT_EQ(form.action(), "user.newguide");
    EXPECT_EQ(form.integer("scmd"), 43);
    EXPECT_EQ(form.value("say"), "why? so");
    EXPECT_FALSE(form.integer("say"));
    EXPECT_TRUE(form.has("empty"));
    EXPECT_EQ(Query::parse("get_friend.app?uid=7").action(), "get_friend.app");
}

} // namespace
} // namespace quorvel
