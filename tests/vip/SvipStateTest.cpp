// The player's SVIP standing, read from "svip.getUserLevel" as a hostile server may write it.
#include "services/VipInfo.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

TEST(SvipState, EachFieldInItsRangeOrNothing)
{
    const struct {
        const char* data;
        std::optional<SvipState> state;
    } cases[] = {
        {R"({"svipinfo": {"status": 1, "svip": "4", "friendlimit": 300, "istransfer": 2}})",
         SvipState{.status = 1, .level = 4, .friendLimit = 300, .transferLevel = 2}},
        {R"({"svipinfo": {"svip": 100, "istransfer": 100}})", SvipState{.level = 100, .transferLevel = 100}},
        // A level past the top, below nothing, a fraction or a word picks no badge and lets nobody transfer.
        {R"({"svipinfo": {"svip": 101, "istransfer": -1, "friendlimit": 100001, "status": 1001}})", SvipState{}},
        {R"({"svipinfo": {"svip": 2.5, "istransfer": "gold", "friendlimit": 9223372036854775807}})", SvipState{}},
        {R"({"svipinfo": {"svip": 4294967298, "status": -4294967295}})", SvipState{}},
        {R"({"svipinfo": {}})", SvipState{}},
        {R"({"svipinfo": [1, 2]})", std::nullopt},
        {R"({"svipinfo": "4"})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [data, state] : cases)
        EXPECT_EQ(SvipState::decode(*Json::parse(data)), state) << data;
}

} // namespace
} // namespace quorvel
