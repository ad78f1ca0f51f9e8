/*
 * Checks how fill puts values into a pattern and how Json reads numbers, absent members and text
 * that is not JSON.
 */
#include "base/Fill.h"
#include "base/Json.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

TEST(Fill, ReadsThePatternOnceAndNeverAValue)
{
    EXPECT_EQ(fill("%s won %d", "%s%d%n", 5'000'000'000), "%s%d%n won 5000000000");
    // A placeholder without a value becomes nothing. Below, a value without a placeholder is
    // dropped, and a lone % stays as it is.
    EXPECT_EQ(fill("%s and %s", "one"), "one and ");
    EXPECT_EQ(fill("%d%% off, 5% more %", 20, "extra"), "20% off, 5% more %");
    const QString override = QString(QChar(0x202E)) + "kcab";
    // A value holding a direction control is wrapped in isolate marks, so it cannot reorder the
    // words after it.
    EXPECT_EQ(fill("%s won %d", override, 5), QChar(0x2068) + override + QChar(0x2069) + " won 5");
}

TEST(Json, ReadsWholeNumbersFromNumbersAndTexts)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading it by way of a double
    // would give a neighbouring number.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"12", 12},   {R"("12")", 12},   {R"("12.0")", 12}, {"0", 0},     {"9007199254740993", 9007199254740993},
        {"1.5", {}},  {R"("12 x")", {}}, {R"("")", {}},     {"1e30", {}}, {R"("nan")", {}},
        {"true", {}}, {"null", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::parse(QByteArray("[") + text + "]")->at(0).integer(), expected) << text;
}

TEST(Json, AbsentMembersChainAndOnlyNullAndFalseAreUnset)
{
    const Json reply = *Json::parse(R"({"zero": 0, "empty": "", "no": false, "none": null})");
    EXPECT_TRUE(reply["zero"].isSet());
    EXPECT_TRUE(reply["empty"].isSet());
    EXPECT_FALSE(reply["no"].isSet());
    EXPECT_FALSE(reply["none"].isSet());
    EXPECT_EQ(reply["zero"]["data"].at(3).text("absent"), "absent");
    EXPECT_EQ(reply["zero"].text(), "0");
    EXPECT_FALSE(Json::parse("<html>"));
}

} // namespace
} // namespace quorvel
