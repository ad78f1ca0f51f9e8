// The feedback form's history and the answer to a sent form, read as a hostile server may write them.
#include "features/settings/FeedbackHistory.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

#include <QJsonArray>

namespace quorvel {
namespace {

TEST(FeedbackRecords, TheHistoryReadsEveryEntryWithBoundedTextsUpToTheMost)
{
    // Missing fields stay empty and the number 5 is read as the text "5". An empty object and a
    // bare text each still give an empty entry, so the entries after them keep their places.
    const auto history = FeedbackHistory::decode(*Json::parse(R"({"data": [
        {"content": "Lost chips", "img": "p.png", "time": "1700000000", "reply": "Refunded", "reimg": "", "retime": 5},
        {}, "junk"
    ]})"));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->entries,
              (std::vector<FeedbackEntry>{
                  {.content = "Lost chips", .img = "p.png", .time = "1700000000", .reply = "Refunded", .retime = "5"},
                  {},
                  {}}));
    // Without a list under "data" there is no history at all, which differs from a history with no
    // entries.
    for (const char* none : {R"({})", R"({"data": {"content": "x"}})", R"({"data": "x"})", "[]"})
        EXPECT_FALSE(FeedbackHistory::decode(*Json::parse(none))) << none;

    // Each field is cut to the bound of its kind: content and reply as a page, the pictures as
    // addresses, the times as figures.
    const auto huge = FeedbackHistory::decode(withHugeTexts(
        R"({"data": [{"content": "@", "img": "@", "time": "@", "reply": "@", "reimg": "@", "retime": "@"}]})"));
    ASSERT_TRUE(huge && huge->entries.size() == 1);
    const FeedbackEntry& entry = huge->entries.front();
    EXPECT_TRUE(isHugeTextCut(entry.content, bound::page) && isHugeTextCut(entry.reply, bound::page));
    EXPECT_TRUE(isHugeTextCut(entry.img, bound::address) && isHugeTextCut(entry.reimg, bound::address));
    EXPECT_TRUE(isHugeTextCut(entry.time, bound::figure) && isHugeTextCut(entry.retime, bound::figure));

    // The list is capped as well as its texts: of 5000 entries only the first
    // FeedbackHistory::most count.
    QJsonArray many;
    for (int entry = 0; entry < 5000; ++entry)
        many.append(QJsonObject{{"content", "x"}});
    EXPECT_EQ(FeedbackHistory::decode(Json(QJsonObject{{"data", many}}))->entries.size(), FeedbackHistory::most);
}

TEST(FeedbackRecords, ASentFormIsTakenUnlessItsCodeSaysOtherwise)
{
    // A code of 200, as number or text, or no code at all means taken, and msg is then dropped.
    // Another code, even 0 or a word, means refused, with msg kept. An answer that is no object
    // gives no result.
    const struct {
        const char* answer;
        std::optional<FeedbackSent> sent;
    } cases[] = {
        {R"({"code": 200})", FeedbackSent{}},
        {R"({"code": "200", "msg": "thanks"})", FeedbackSent{}},
        {R"({})", FeedbackSent{}},
        {R"({"code": 500, "msg": "Too often"})", FeedbackSent{.refused = true, .msg = "Too often"}},
        {R"({"code": "busy"})", FeedbackSent{.refused = true}},
        {R"({"code": 0})", FeedbackSent{.refused = true}},
        {R"([])", std::nullopt},
    };
    for (const auto& [answer, sent] : cases)
        EXPECT_EQ(FeedbackSent::decodeReply(*Json::parse(answer)), sent) << answer;
    const auto huge = FeedbackSent::decodeReply(withHugeTexts(R"({"code": 403, "msg": "@"})"));
    ASSERT_TRUE(huge);
    EXPECT_TRUE(isHugeTextCut(huge->msg, FeedbackSent::msgLimit));
}

} // namespace
} // namespace quorvel
