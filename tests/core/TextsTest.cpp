/*
 * Checks what the player reads: translated texts, server errors, chat phrases, amounts and dates.
 * The text tables are the real resources, so a faulty entry fails here too. The fixture's helpers
 * follow one Config, and tests switch its language or district midway to see the next call answer
 * differently; a setting stays in force until the test ends.
 */
#include "base/MarkupFill.h"
#include "core/ErrorCodeMgr.h"
#include "core/Formats.h"
#include "core/LanguageMgr.h"
#include "core/QuickTalk.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace quorvel {
namespace {

struct Texts : testing::Test {
    Texts() { config.language = Language::English; }

    // Changes only the district: amounts turn to lakhs and crores while the texts stay in the
    // current language.
    void goToIndia() { config.MY_DISTRICT_CODE = getCodeByDistrict("India"); }

    Config config;
    Resources resources;
    LanguageMgr texts{config, resources};
    ErrorCodeMgr errors{config, resources};
    QuickTalk talk{config, resources};
    Formats formats{config, texts};
};

// The number of places of a text, or of entries of a list.
qsizetype shapeOf(const Json& value)
{
    const QString text = value.text();
    // A text such as "Round %s/%s" has the shape 2; a list has its number of entries, whatever
    // places these contain.
    return value.isArray() ? textsOf(value).size() : text.count("%s") + text.count("%d");
}

TEST_F(Texts, EveryLanguageOfEveryKeyHasTheSamePlaces)
{
    const auto check = [](const QString& key, const Json& entry) {
        SCOPED_TRACE(key.toStdString());
        // English and Thai are required for each key; the other languages may be absent, but must
        // match English where present.
        EXPECT_TRUE(entry["English"].isSet() && entry["Thailand"].isSet());
        for (const auto& [language, value] : entry.members()) {
            EXPECT_THAT(language, testing::AnyOf("Default", "English", "Indonesia", "Thailand"));
            EXPECT_EQ(shapeOf(value), shapeOf(entry["English"])) << language.toStdString();
        }
    };
    const QHash<QString, Json> table = resources.table("texts");
    // Without a lower bound, a table that failed to load would pass, since the loop below would
    // have nothing to check.
    EXPECT_GE(table.size(), 283);
    for (const QString& key : table.keys())
        check(key, table[key]);
    for (const Json& rows : resources.table("texts/errors")) {
        for (const auto& [code, row] : rows.members())
            check(code, row);
    }
}

TEST_F(Texts, FillsTheLanguagesTextButLeavesTheDefaultUnfilled)
{
    // A value that itself contains %s must not be filled again by a later value.
    EXPECT_EQ(texts("zjh_rounds_num", 2, QString("%s")), "Round 2/%s");
    // Values beyond the text's places are dropped.
    EXPECT_EQ(texts("zjh_rounds_num", QStringList{"1", "8", "extra"}), "Round 1/8");
    // Only the filled-in value is escaped, so a player's name or the like cannot bring markup of
    // its own.
    EXPECT_EQ(texts.markup("exchange_succeed", QString("<br>")), "You have redeemed " + escapeMarkup("<br>") + "!");
    EXPECT_EQ(texts.getLocalTable("dzpk_card_type").value(9), "Royal Flush");
    config.language = Language::Thailand;
    EXPECT_EQ(texts("tourist"), "นักเที่ยว");
    EXPECT_EQ(texts.getLocalTable("card_type_tips").size(), 12);
    config.language = Language::None;
    // With no language chosen the default text is returned with its place still open, although a
    // value was passed.
    EXPECT_EQ(texts("update_award", 5), "%s 筹码");
    EXPECT_TRUE(texts.getLocalTable("card_type_tips").isEmpty());
}

TEST_F(Texts, ReportsAMissingKeyOnceAndFindsItAfterAnUpdate)
{
    ExpectedDefect defect("No text for the key");
    EXPECT_EQ(texts("brand_new"), "error:text not found");
    EXPECT_EQ(texts("brand_new"), "error:text not found");
    // Two lookups of the same missing key leave one message, so a text asked for repeatedly does
    // not flood the log.
    EXPECT_EQ(defect.messages().size(), 1);

    QTemporaryDir update;
    QDir(update.path()).mkdir("texts");
    QFile file(update.filePath("texts/new.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"brand_new": {"English": "New %s"}})");
    file.close();
    // The key has already been reported missing, so this also proves that the failed lookup is not
    // remembered once the search paths change.
    resources.setSearchPaths({update.path()});
    config.language = Language::None;
    // The new entry has no default text, so English stands in, and unlike a default it is filled.
    EXPECT_EQ(texts("brand_new", 1), "New 1");
}

TEST_F(Texts, NamesServerErrorsByGameAndLanguage)
{
    EXPECT_EQ(errors.getErrMsg(101, GameID::Hundred, {"500"}), "Chips is less than 500.Can't bet!");
    EXPECT_EQ(errors.getErrMsg(0, GameID::Hundred), "Server return error code:");
    EXPECT_EQ(errors.getErrMsg(999, GameID::Hundred), textNotFound);
    for (const int refusal : {26, 27, 28, 29, 31, 33})
        EXPECT_NE(errors.getErrMsg(refusal, GameID::Hundred), textNotFound);
    EXPECT_EQ(errors.getErrMsg(32, GameID::DZPK), "You don't have enough chips to sit down.");
    // The overload that takes raw JSON values answers with both of them when it cannot use them as
    // given.
    EXPECT_EQ(errors.getErrMsg(Json("101"), Json(4001)), "error parameter of Code or Gameid:101 4001");
    config.language = Language::Indonesia;
    // A language without a text for the code gives the not-found text here; the next line shows a
    // row that yields a Chinese text instead.
    EXPECT_EQ(errors.getErrMsg(101, GameID::Hundred), textNotFound);
    EXPECT_EQ(errors.getErrMsg(10, GameID::ZJH), "您已经入座");
}

TEST_F(Texts, AReceiverShowsItsOwnPhraseOrElseTheSendersText)
{
    EXPECT_EQ(QuickTalk::phraseAt(talk.getNormalMsg(), 2, "sent"), "Play fast");
    // Numbers come from another player, so those outside the list fall back to the text sent.
    // INT_MIN would overflow if one were subtracted before the range check.
    for (const int number : {0, 10, INT_MIN})
        EXPECT_EQ(QuickTalk::phraseAt(talk.getHundredMsg(), number, "sent"), "sent");
    config.language = Language::None;
    EXPECT_TRUE(talk.getNormalMsg().isEmpty());
}

using AmountCases = std::initializer_list<std::pair<Chips, QString>>;

TEST_F(Texts, WritesAmountsWithUnits)
{
    // The unit is chosen before rounding: 999,999 is below a million, so it stays in K and rounds
    // to 1000.00K, not 1M. Exact multiples lose their decimals, and negative amounts are left
    // unshortened.
    for (const auto& [amount, text] : AmountCases{{999, "999"},
                                                  {1000, "1K"},
                                                  {1500, "1.50K"},
                                                  {1125, "1.12K"},
                                                  {999'999, "1000.00K"},
                                                  {1'999'999, "2.00M"},
                                                  {1'000'000'000'000, "1000B"},
                                                  {-1500, "-1500"}})
        EXPECT_EQ(formats.getStringGold(amount), text);
    EXPECT_EQ(formats.getStringGold(QString("1234567"), 1), "1.2M");
    // Here the amount is cut, not rounded: 1999 gives 1K, not 2K.
    EXPECT_EQ(formats.getStringGold(1999, 4), "1K");
    EXPECT_EQ(formats.getStringGoldToBairen(1500), "1.5K");
    EXPECT_EQ(formats.getStringIntToBairen(1999), "1k");

    goToIndia();
    // One lakh is 100,000 and one crore 10,000,000, so 150,000 is 1.50L and 25,000,000,000 is
    // 2500Cr. Below a lakh the digits stay plain.
    for (const auto& [amount, text] : AmountCases{{50'000, "50000"}, {150'000, "1.50L"}, {25'000'000'000, "2500Cr"}})
        EXPECT_EQ(formats.getStringGold(amount), text);
    EXPECT_EQ(formats.getStringToBairen(25'000'000), "2.50cr");

    // The district is still India here, yet the Thai language decides the unit and its small
    // letter.
    config.language = Language::Thailand;
    EXPECT_EQ(formats.getStringGoldToBairen(1500), "1.5k");
    EXPECT_EQ(formats.getStringGoldToBairen(1500, 0), "1k");
}

TEST_F(Texts, WritesRoomLimitsAndGroupsDigits)
{
    // Positive amounts are shortened from 10,000 on, while -1234 already is, unlike in
    // getStringGold. 9,999,999 rounds up to 10M, without trailing zeros.
    for (const auto& [amount, text] : AmountCases{{9999, "9999"},
                                                  {10'000, "10K"},
                                                  {12'345, "12.34K"},
                                                  {1'500'000, "1.5M"},
                                                  {9'999'999, "10M"},
                                                  {1'234'567'890'123, "1.23T"},
                                                  {-1234, "-1.23K"}})
        EXPECT_EQ(formats.formatBigNumber(amount), text);
    // Negative amounts are not grouped.
    for (const auto& [amount, text] : AmountCases{{999, "999"}, {123'456, "123,456"}, {-12'345, "-12345"}})
        EXPECT_EQ(formats.number_format(amount), text);
    EXPECT_EQ(formats.number_format(QString("1234567"), "."), "1.234.567");

    goToIndia();
    // Shortening starts lower than a whole lakh here: 50,000 is 0.5L.
    for (const auto& [amount, text] : AmountCases{{50'000, "0.5L"}, {100'000, "1L"}, {20'000'000, "2.00Cr"}})
        EXPECT_EQ(formats.formatBigNumber(amount), text);
    // Indian grouping takes the last three digits, then pairs: 12,345,678 becomes 1,23,45,678.
    for (const auto& [amount, text] : AmountCases{{1234, "1,234"}, {100'000, "1,00,000"}, {12'345'678, "1,23,45,678"}})
        EXPECT_EQ(formats.number_format(amount), text);
}

TEST_F(Texts, WritesThaiDatesInTheBuddhistEra)
{
    // Built in local time, as the formatter writes it, so the expected text holds in any time
    // zone.
    const qint64 time = QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toSecsSinceEpoch();
    EXPECT_EQ(formats.getTimeByTimestamp("%d/%m/%Y %H:%M", time), "05/03/2024 14:07");
    config.language = Language::Thailand;
    // The Buddhist year is the Gregorian one plus 543: 2024 becomes 2567.
    EXPECT_EQ(formats.getTimeByTimestamp("%d/%m/%Y %H:%M", time), "05/03/2567 14:07");
}

// From outside: what no count of chips or no clock can reach is shown as nothing, never as raw digits or a year -1199.
TEST_F(Texts, ShowsWhatCannotBeTrueAsNothing)
{
    // 2^63 is exact as a double and one more than the largest 64-bit signed integer, so converting
    // it unchecked would be undefined.
    const double past = std::ldexp(1.0, 63);
    for (const ShownAmount amount : {ShownAmount(past), ShownAmount(-past), ShownAmount(QString("9223372036854775808")),
                                     ShownAmount(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_EQ(formats.getStringGold(amount), "");
    // 9.2e18 is still below 2^63, about 9.223e18, so it is shown.
    EXPECT_EQ(formats.getStringIntToBairen(9.2e18), "9200000000b");
    for (const QString text : {"9223372036854775808", "-99999999999999999999", "1e400", "nan", "12 chips"})
        EXPECT_EQ(formats.number_format(text), "") << text.toStdString();
    // The largest amount must keep each digit; a detour through double would round it to ...808.
    EXPECT_EQ(formats.number_format(QString("9223372036854775807")), "9,223,372,036,854,775,807");
    EXPECT_EQ(formats.number_format(QString("29.99")), "29.99");

    for (const qint64 impossible : {qint64(-1e11), qint64(-1), qint64(1e15)})
        EXPECT_EQ(formats.getTimeByTimestamp("%d/%m/%Y", impossible), "") << impossible;
    // Zero is a valid time, not a sign for none.
    EXPECT_EQ(formats.getTimeByTimestamp("%Y", 0), "1970");
}

TEST(TypedAmounts, ReadDigitsOfEveryScriptAndNothingElse)
{
    // Digits may mix scripts and have spaces around them, but signs, separators and exponents are
    // refused. Ⅴ and ² have numeric values without being decimal digits. The last two rows stand
    // on either side of the 64-bit limit: one more gives no amount instead of wrapping.
    const std::pair<QString, std::optional<Chips>> cases[] = {
        {"5000", 5000},
        {"๕๐๐๐", 5000},
        {"５０００", 5000},
        {" ๑2３ ", 123},
        {"", {}},
        {"5,000", {}},
        {"-5", {}},
        {"5e3", {}},
        {"Ⅴ", {}},
        {"²", {}},
        {"9223372036854775807", 9'223'372'036'854'775'807},
        {"9223372036854775808", {}},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(readAmount(typed), expected) << typed.toStdString();
}

TEST_F(Texts, NamesEveryHandType)
{
    QStringList names;
    // Runs one step past both ends, so -1 and 12 must both give "error"; 7 and 8 share a name.
    for (int type = -1; type <= 12; ++type)
        names.append(formats.getCardTypeString(type));
    EXPECT_EQ(names.join(u','), "error,High Card,Wild Pair,Pair,Wild Straight,Straight,Wild Flush,Flush,"
                                "Straight Flush,Straight Flush,Wild Trail,Trail,AAA,error");
}

} // namespace
} // namespace quorvel
