// The invitation points' log, read from "invitescore.getLog" as a hostile server may write it.
#include "features/invite/InviteRules.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

#include <QJsonArray>

namespace quorvel {
namespace {

TEST(InviteLog, EntriesAreObjectsWithBoundedTextsAndAreCapped)
{
    const auto log = InviteLog::decode(*Json::parse(R"({"score": "120", "list": [
        {"remark": "Ann joined", "ctime": 1700000000, "score": "+20"}, "junk", [1], {"ctime": "soon"}
    ]})"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->score, 120);
    // Four elements give two entries: "junk" and [1] are no objects and drop out, while {"ctime":
    // "soon"} is one and stays, its unreadable time leaving an entry equal to a default one.
    EXPECT_EQ(log->list,
              (std::vector<InviteLogEntry>{{.remark = "Ann joined", .ctime = 1700000000, .score = "+20"}, {}}));
    // An object where the list should be gives no entries but still decodes; a root that is no
    // object decodes to nothing at all.
    EXPECT_EQ(InviteLog::decode(*Json::parse(R"({"list": {"remark": "x"}})"))->list.size(), 0u);
    EXPECT_FALSE(InviteLog::decode(*Json::parse("[]")));

    const auto huge = InviteLog::decode(withHugeTexts(R"({"list": [{"remark": "@", "score": "@"}]})"));
    ASSERT_TRUE(huge && huge->list.size() == 1);
    EXPECT_TRUE(isHugeTextCut(huge->list.front().remark, bound::title));
    EXPECT_TRUE(isHugeTextCut(huge->list.front().score, bound::figure));

    QJsonArray many;
    for (int entry = 0; entry < 5000; ++entry)
        many.append(QJsonObject{{"remark", "x"}});
    // All 5000 rows are well formed, so it is their number alone that brings the list down to the
    // cap.
    EXPECT_EQ(InviteLog::decode(Json(QJsonObject{{"list", many}}))->list.size(), InviteLog::most);
}

} // namespace
} // namespace quorvel
