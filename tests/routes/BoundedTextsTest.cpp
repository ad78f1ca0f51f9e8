// Every text that a record reads from a reply reaches the screen within its bound, however long the server wrote it.
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Profile.h"
#include "routes/Read.h"
#include "routes/Shop.h"
#include "routes/Vip.h"
#include "support/Hostile.h"
#include "support/Testing.h"
#include "wire/rank.pb.h"

#include <functional>

namespace quorvel {
namespace {

// The texts a record read, each with the bound it must keep.
using Read = std::vector<std::pair<QString, qsizetype>>;

// Runs one table over records of quite different shapes. A case's read function decodes the reply
// and lists the texts with their bounds, or returns nothing when the record was refused or a list
// has the wrong length. The pairs hold their own strings, so they outlive the decoded record,
// which ends with the function.
TEST(BoundedTexts, EveryTextOfARecordComesOutCutToItsBoundAndWhole)
{
    const struct {
        const char* name;
        const char* reply;
        std::function<std::optional<Read>(const Json&)> read;
    } cases[] = {
        {"vip offer",
         R"({"vip": {"gid": 3, "money": "@", "exp_day": "@", "dis": "@", "mark": "@", "emotion": "@",
                     "special_effect": "@", "service": "@"}})",
         [](const Json& reply) -> std::optional<Read> {
             const auto renewal = VipRenewData::decode(reply);
             if (!renewal)
                 return std::nullopt;
             // A reference into the decoded renewal, valid until this function returns; the list
             // below copies the strings out of it.
             const VipOffer& vip = renewal->vip;
             // Amounts and dates keep the short bound of a figure, descriptive texts that of a
             // title.
             return Read{{vip.money, bound::figure}, {vip.exp_day, bound::figure}, {vip.dis, bound::figure},
                         {vip.mark, bound::title},   {vip.emotion, bound::title},  {vip.special_effect, bound::title},
                         {vip.service, bound::title}};
         }},
        {"vip login reward", R"({"gold": 5, "login_gold": "@", "login_add_gold": "@"})",
         [](const Json& reply) -> std::optional<Read> {
             const auto reward = VipLoginReward::decode(reply);
             if (!reward)
                 return std::nullopt;
             return Read{{reward->login_gold, bound::figure}, {reward->login_add_gold, bound::figure}};
         }},
        {"quick offer", R"({"gold": 5, "gid": 7, "money": "@"})",
         [](const Json& reply) -> std::optional<Read> {
             // Gold and the goods id are ordinary values here, because an offer whose id reads as
             // missing is refused and would leave no text to measure.
             const auto offer = QuickOffer::decode(reply);
             if (!offer)
                 return std::nullopt;
             return Read{{offer->money, bound::figure}};
         }},
        {"offer joined", R"({"gid": 7, "desc": "@@@", "money": "@", "local_name": "@"})",
         [](const Json& reply) -> std::optional<Read> {
             const auto offer = Offer::decode(reply);
             // The size is tested after the offer itself and before first(), which needs a part to
             // be there.
             if (!offer || offer->desc.size() != 1)
                 return std::nullopt;
             return Read{
                 {offer->desc.first(), bound::title}, {offer->money, bound::figure}, {offer->local_name, bound::title}};
         }},
        {"offer listed", R"({"gid": 7, "desc": ["@", "@", "@", "@"]})",
         [](const Json& reply) -> std::optional<Read> {
             const auto offer = Offer::decode(reply);
             // Four parts went in and four must come out, so a part dropped for its length fails
             // the case instead of going unmeasured.
             if (!offer || offer->desc.size() != 4)
                 return std::nullopt;
             // The bound holds for a single part, not for the sum of them.
             Read read;
             for (const QString& part : offer->desc)
                 read.emplace_back(part, bound::title);
             return read;
         }},
        {"novice tasks", R"({"trainday": "@", "taskList": [{"id": 1, "name": "@", "icon": "@"}]})",
         [](const Json& reply) -> std::optional<Read> {
             const auto list = NoviceList::decode(reply);
             // front() on an empty list is undefined, so a dropped task ends the case here.
             if (!list || list->taskList.size() != 1)
                 return std::nullopt;
             const NoviceTask& task = list->taskList.front();
             // The icon is a picture's address and gets that longer-lived text's own bound, not
             // the one for the task's name.
             return Read{{list->trainday, bound::figure}, {task.name, bound::title}, {task.icon, bound::address}};
         }},
        {"activities", R"([{"id": 4, "title": "@"}])",
         [](const Json& reply) -> std::optional<Read> {
             const auto list = Activity::listOf(reply);
             // listOf returns a plain list with no sign of refusal, so the length is the one thing
             // that tells whether the activity was read.
             if (list.size() != 1)
                 return std::nullopt;
             return Read{{list.front().title, bound::title}};
         }},
        {"top-up activity",
         R"({"stime": "@", "etime": "@", "tips": "@", "rules": "@",
             "condition": [{"unikey": "k1", "val": 5, "award": [{"num": 1, "img": "@", "name": "@"}]}]})",
         [](const Json& reply) -> std::optional<Read> {
             const auto activity = ChargeActivity::decode(reply);
             // Checked from the outside in: the activity, its single tier, then that tier's single
             // award. Both front() calls below rely on this.
             if (!activity || activity->condition.size() != 1 || activity->condition.front().award.size() != 1)
                 return std::nullopt;
             const ChargeAward& award = activity->condition.front().award.front();
             // Tips and rules are running text and have a page's bound, while the two times are
             // figures.
             return Read{{activity->stime, bound::figure}, {activity->etime, bound::figure},
                         {activity->tips, bound::page},    {activity->rules, bound::page},
                         {award.img, bound::address},      {award.name, bound::title}};
         }},
        {"invitation reward", R"({"gold": 1, "gold_icon": "@", "score_icon": "@"})",
         [](const Json& reply) -> std::optional<Read> {
             const auto reward = InviteReward::decode(reply);
             if (!reward)
                 return std::nullopt;
             return Read{{reward->gold_icon, bound::address}, {reward->score_icon, bound::address}};
         }},
        {"profile", R"({"nick": "@", "fid": "@", "signature": "@", "winpercent": "@"})",
         [](const Json& reply) -> std::optional<Read> {
             const auto profile = Profile::decode(reply);
             if (!profile)
                 return std::nullopt;
             // The four texts have four different bounds, so a decoder that mixed two of them up
             // would be caught here.
             return Read{{profile->nick, bound::nick},
                         {profile->fid, bound::address},
                         {profile->signature, bound::page},
                         {profile->winpercent, bound::figure}};
         }},
        {"rank row", R"({})",
         [](const Json&) -> std::optional<Read> {
             // This record comes from a protobuf message, not from JSON. The reply in the table is
             // a placeholder the function ignores, and the huge text is set on the fields directly
             // as UTF-8 bytes.
             rank_pb::uinfo row;
             const std::string bytes = hugeText().toStdString();
             row.set_rank_id(bytes);
             row.set_nick(bytes);
             row.set_fid(bytes);
             // Copied out of the temporary result, so the row can still be read in the next
             // statement.
             const RankRow read = *RankRow::decode(row);
             return Read{{read.rank_id, bound::figure}, {read.nick, bound::nick}, {read.fid, bound::address}};
         }},
        {"status note", R"({})",
         [](const Json&) -> std::optional<Read> {
             statusnote_pb::notes note;
             // Also a protobuf message. A note is read as a page, like a profile's signature.
             note.set_note(hugeText().toStdString());
             return Read{{StatusNote::decode(note)->note, bound::page}};
         }},
    };
    for (const auto& [name, reply, read] : cases) {
        // The huge texts are put into the reply just before decoding, which keeps the table
        // readable.
        const auto texts = read(withHugeTexts(reply));
        // Fatal, because the loop below dereferences the result. A refused record therefore ends
        // the whole test, while a text over its bound is reported and the loop goes on.
        ASSERT_TRUE(texts) << name;
        // A failure prints the text's length and its bound, not the huge text itself.
        for (const auto& [text, most] : *texts)
            EXPECT_TRUE(isHugeTextCut(text, most)) << name << " " << text.size() << " of at most " << most;
    }
}

// Ordinary texts are cut at their bound, but a key has to arrive whole or not at all. What follows
// depends on the record: the two offers are refused outright, while the VIP offer and the task are
// kept with an empty key.
TEST(BoundedTexts, AKeyTooLongToBeWholeIsNone)
{
    // A goods or task id cut short would buy or claim something else: it is read as missing.
    EXPECT_EQ(QuickOffer::decode(withHugeTexts(R"({"gold": 5, "gid": "@"})")), std::nullopt);
    // Having gold and a readable description does not save an offer that lacks its goods id.
    EXPECT_EQ(Offer::decode(withHugeTexts(R"({"gold": 5, "gid": "@", "desc": "a@b"})")), std::nullopt);
    // The level is enough to keep this record, so the overlong id shows as an empty string.
    EXPECT_EQ(VipOffer::decode(withHugeTexts(R"({"level": 1, "gid": "@"})"))->gid, "");
    const auto task = NoviceTask::decode(withHugeTexts(R"({"id": "@", "parent_class": "@", "type": "@"})"));
    ASSERT_TRUE(task);
    // Joining the three keys checks them at once: the result is empty only if none of them kept a
    // character.
    EXPECT_EQ(task->id + task->parent_class + task->type, "");
    // A key of exactly the bound is still whole and must come back unchanged, which fixes the
    // limit as inclusive.
    const QString longest(bound::key, u'7');
    EXPECT_EQ(QuickOffer::decode(Json(QJsonObject{{"gold", 5}, {"gid", longest}}))->gid, longest);
}

TEST(BoundedTexts, AnOfferKeepsAtMostEightParts)
{
    // The description arrives as one text with @ between the parts. Ten parts are sent; the first
    // eight stay in order, and the ninth and tenth are dropped, not joined to the eighth.
    const auto offer = Offer::decode(*Json::parse(R"({"gid": 7, "desc": "1@2@3@4@5@6@7@8@9@10"})"));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->desc, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

} // namespace
} // namespace quorvel
