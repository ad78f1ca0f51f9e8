#include "driver/Player.h"
#include "services/Waiting.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

namespace quorvel {
namespace {

// A way into a table: what it sends, and how the player starts it.
struct Way {
    const char* name;
    Command cmd;
    std::function<void(Player&)> start;
    // Started by a finger, which the overlay then keeps from trying again.
    bool tapped = false;
};

const std::vector<Way> ways{
    {"ALevel", CMD::CLIENT_COMM_USER_LOGIN_ROOM,
     [](Player& player) { player.services().functions.EnterGameReq(GameID::ZJH, 1, 1); }},
    {"AVariant", CMD::CLIENT_COMM_USER_LOGIN_ROOM,
     [](Player& player) { player.services().functions.EnterGameReq(GameID::ZJH, 2, 1); }},
    {"HoldemQuickly", CMD::SERVER_QUICKENTERROOM,
     [](Player& player) { player.services().functions.QuickGameReq(GameID::DZPK, 1); }},
    // The lobby's own button, tapped.
    {"TheHundredsTable", CMD::CLIENT_COMM_USER_LOGIN_ROOM, [](Player& player) { player.tap("btnVariantion"); }, true},
};

// How an entry ends: what the server or the player does, what the player is told, and where the player is.
struct Ending {
    const char* name;
    std::function<void(Journey&, const Way&)> arrange;
    std::function<void(Journey&)> meanwhile;
    const char* toast;
    bool atTable;
};

const std::vector<Ending> endings{
    {"Answered", {}, {}, nullptr, true},
    {"Refused",
     [](Journey& t, const Way& way) {
         PrivateConfig_pb::LoginError refusal;
         refusal.set_errcode(PrivateConfig_pb::ROOM_NOT_EXIST);
         t.server.hall.answerNext(way.cmd, {Packet(CMD::SERVER_CREATEROOM_FAILED, refusal)});
     },
     {},
     "Friend_tip_11",
     false},
    {"RefusedWithoutAReason",
     [](Journey& t, const Way& way) {
         t.server.hall.answerNext(way.cmd, {Packet(CMD::SERVER_CREATEROOM_FAILED, PrivateConfig_pb::LoginError())});
     },
     {},
     "try_again",
     false},
    {"SilentServer", [](Journey& t, const Way& way) { t.server.hall.answerNext(way.cmd, {}); },
     [](Journey& t) {
         t.player.wait(Functions::entryPatience - 1s);
         EXPECT_TRUE(t.player.sees("PHPLoading"));
         t.player.wait(1s);
     },
     "the_net_is_unstable", false},
    {"NoConnection",
     [](Journey& t, const Way&) {
         t.server.hall.setListening(false);
         t.server.hall.dropConnections();
         t.player.wait();
     },
     {},
     "can_not_connect_to_the_net",
     false},
    {"BackKey", [](Journey& t, const Way& way) { t.server.hall.answerNext(way.cmd, {}); },
     [](Journey& t) {
         EXPECT_TRUE(t.player.sees("PHPLoading"));
         t.player.pressBack();
     },
     nullptr, false},
};

struct Entry {
    Way way;
    Ending ending;
};

std::vector<Entry> everyEntry()
{
    std::vector<Entry> all;
    for (const Way& way : ways) {
        for (const Ending& ending : endings) {
            // Without a connection the lobby's notice covers its buttons.
            if (!way.tapped || std::string_view(ending.name) != "NoConnection")
                all.push_back({way, ending});
        }
    }
    return all;
}

struct TableEntries : Journey, ::testing::WithParamInterface<Entry> {
    TableEntries() { player.signInAsGuest(); }
};

// The overlay is up exactly while the entry waits, a tap meanwhile sends nothing more, and every ending says what
// became of it.
TEST_P(TableEntries, EndAndSaySo)
{
    const auto& [way, ending] = GetParam();
    Services& services = player.services();
    player.wait(1s);
    if (ending.arrange)
        ending.arrange(*this, way);
    server.hall.forgetReceived();
    way.start(player);
    // A second try while the first waits, which the overlay would take from a finger.
    if (!way.tapped) {
        way.start(player);
    } else if (ending.meanwhile) {
        EXPECT_FALSE(player.canTap("btnVariantion"));
    }
    player.wait(100ms);
    if (ending.meanwhile)
        ending.meanwhile(*this);
    player.wait(300ms);
    EXPECT_LE(server.hall.received(way.cmd).size(), 1U);
    EXPECT_FALSE(player.sees("PHPLoading"));
    EXPECT_EQ(services.isAtTable(), ending.atTable);
    if (ending.toast) {
        EXPECT_TRUE(player.reads(player.text(ending.toast))) << ending.toast;
    } else if (!ending.atTable) {
        EXPECT_FALSE(player.sees("Toast"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lobby, TableEntries, ::testing::ValuesIn(everyEntry()), [](const auto& info) {
    return std::string(info.param.way.name) + std::string(info.param.ending.name);
});

struct LateEntries : Journey {
    LateEntries() { player.signInAsGuest(); }
};

// A room tapped after an entry that gave up: the first's place takes the join, which opens the table all the same,
// and the second entry ends with it rather than saying at the table that it went unanswered.
TEST_F(LateEntries, AJoinThatAnEarlierPlaceTookEndsTheEntryThatWaits)
{
    Services& services = player.services();
    player.wait(1s);
    server.hall.answerNext(CMD::CLIENT_COMM_USER_LOGIN_ROOM, {});
    services.functions.EnterGameReq(GameID::ZJH, 1, 1);
    player.wait(Functions::entryPatience + 4s);
    ASSERT_FALSE(services.isAtTable());
    services.functions.EnterGameReq(GameID::ZJH, 2, 1);
    player.wait(1s);
    ASSERT_TRUE(services.isAtTable());
    player.wait(Functions::entryPatience + 1s);
    EXPECT_FALSE(player.reads(player.text("the_net_is_unstable")));
    EXPECT_FALSE(player.sees("PHPLoading"));
}

struct EntryLooks : Journey, ::testing::WithParamInterface<const char*> {};

// What the player sees while an entry waits and once a silence has ended it, in either language.
TEST_P(EntryLooks, WhileItWaitsAndOnceItGivesUp)
{
    player.signInAsGuest(GetParam());
    player.wait(1s);
    player.services().dialogs.CloseAllDialog();
    player.wait(500ms);
    server.hall.answerNext(CMD::CLIENT_COMM_USER_LOGIN_ROOM, {});
    player.tap("btnVariantion");
    player.wait(1s);
    player.savePicture(QString("entry-waiting-") + GetParam());
    player.wait(Functions::entryPatience);
    EXPECT_TRUE(player.reads(player.text("the_net_is_unstable")));
    player.savePicture(QString("entry-unanswered-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lobby, EntryLooks, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
