// The loudspeaker's history, read from the web API's reply as a hostile server may write it.
#include "routes/Horn.h"
#include "support/Hostile.h"
#include "support/Testing.h"

#include <QJsonArray>

namespace quorvel {
namespace {

// Nine entries give eight lines, as the one that is no object is dropped. A sender that is zero,
// negative, fractional, missing or no number leaves the line without a uid, but its text is still
// shown.
TEST(HornHistory, SendersAreRealPlayersAndLinesAreBounded)
{
    const auto history = HornHistory::decodeReply(withHugeTexts(R"({"code": 200, "data": [
        {"content": "Hello", "uid": "42"},
        {"content": "System", "uid": 0},
        {"content": "Nobody", "uid": -5},
        {"content": "Unnamed"},
        {"content": "Odd", "uid": "abc"},
        {"content": "Fraction", "uid": 4.5},
        {"content": 7, "uid": 43},
        "not a line",
        {"content": "@", "uid": 44}
    ]})"));
    ASSERT_TRUE(history);
    const std::vector<HornLine>& lines = history->lines;
    // Fatal, because the checks below reach up to the eighth line.
    ASSERT_EQ(lines.size(), 8u);
    const std::vector<HornLine> expected{{"Hello", 42},
                                         {"System", std::nullopt},
                                         {"Nobody", std::nullopt},
                                         {"Unnamed", std::nullopt},
                                         {"Odd", std::nullopt},
                                         {"Fraction", std::nullopt},
                                         {"7", 43}};
    // The first seven lines are compared as a whole; the eighth holds the huge text and is checked
    // for its uid and its cut instead.
    EXPECT_EQ(std::vector<HornLine>(lines.begin(), lines.begin() + 7), expected);
    EXPECT_EQ(lines[7].uid, 44);
    EXPECT_TRUE(isHugeTextCut(lines[7].content, HornHistory::longestLine));

    // An object without a usable list is an empty history, while a reply that is itself an array
    // is refused altogether.
    for (const char* none : {R"({"code": 200})", R"({"data": "lines"})", R"({"data": {"content": "x"}})"})
        EXPECT_EQ(HornHistory::decodeReply(*Json::parse(none))->lines.size(), 0u) << none;
    EXPECT_FALSE(HornHistory::decodeReply(*Json::parse("[]")));

    QJsonArray many;
    // The senders count from 1, so the lines are valid and the limit on their number is what
    // shortens the list.
    for (int line = 0; line < 5000; ++line)
        many.append(QJsonObject{{"content", "x"}, {"uid", line + 1}});
    EXPECT_EQ(HornHistory::decodeReply(Json(QJsonObject{{"data", many}}))->lines.size(), HornHistory::most);
}

} // namespace
} // namespace quorvel
