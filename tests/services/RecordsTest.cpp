// The player's records that the sign-in, the text configuration and the invitations fill, read from replies as the
// server may write them.
#include "core/UserInfo.h"
#include "services/BroadcastTexts.h"
#include "services/HallReports.h"
#include "services/LoginMessages.h"
#include "services/TableEntry.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

// Wraps the text as the member "value" of an object and takes that member back, so that a case can
// be a bare number, a string or null as well as an object or a list. The text has to be valid
// JSON, as the parsed result is dereferenced at once.
Json json(const char* text)
{
    return Json::parse(fill(R"({"value": %s})", text).toUtf8())->operator[]("value");
}

TEST(PlayerRecords, AGiftKeepsTheItemsOfAWholePropWithAmountsNeverBelowNothing)
{
    // Ids and amounts count as numbers or as digits in a text. A bad amount (-5, "many", 1e30,
    // 2.5) leaves the item with its default amount, but a bad or missing id drops the item.
    // 4294967298 is 2^32 + 2: narrowed to 32 bits it would pass for prop 2, so the range must be
    // checked before narrowing. Anything but a list gives an empty gift.
    const struct {
        const char* items;
        RegAward gift;
    } cases[] = {
        {R"([{"prop_id": 2, "prop_num": "1500", "img": "p.png"}, {"prop_id": "1", "prop_num": 200}])",
         {{.prop_id = 2, .prop_num = 1500, .img = "p.png"}, {.prop_id = 1, .prop_num = 200}}},
        {R"([{"prop_id": 1, "prop_num": -5}, {"prop_id": 2, "prop_num": "many"}, {"prop_id": 2, "prop_num": 1e30},
             {"prop_id": 1, "prop_num": 2.5, "img": {"src": "x"}}])",
         {{.prop_id = 1}, {.prop_id = 2}, {.prop_id = 2}, {.prop_id = 1}}},
        {R"([{"prop_id": 2.5}, {"prop_id": -1}, {"prop_id": 4294967298}, {"prop_id": "two"}, {"prop_num": 5}, "junk",
             7, null, []])",
         {}},
        {R"({"prop_id": 2, "prop_num": 5})", {}},
        {R"("[]")", {}},
        {"null", {}},
    };
    for (const auto& [items, gift] : cases)
        EXPECT_EQ(readGift(json(items)), gift) << items;

    // An overlong image address is cut to 1024 characters, and the item that carries it stays.
    const RegAward long_ = readGift(json(qPrintable(fill(R"([{"prop_id": 1, "img": "%s"}])", QString(5000, 'a')))));
    ASSERT_EQ(long_.size(), 1u);
    EXPECT_EQ(long_[0].img.size(), 1024);
}

TEST(PlayerRecords, ANoticeAndAnUpdateAwardAreRecordsOrNothing)
{
    // Being an object is what decides: {} already gives a record with empty fields, while a
    // number, a list or null gives nothing. A text that holds JSON, such as "{\"msg\": 5}", is not
    // parsed a second time. Numbers inside an object are taken as texts, so msg 5000 becomes
    // "5000", and "1,000" keeps its comma.
    const struct {
        const char* value;
        std::optional<ImportantNotice> notice;
        std::optional<UpdateAward> award;
    } cases[] = {
        {R"({"title": "News", "content": "Read me", "msg": 5000})", ImportantNotice{"News", "Read me"},
         UpdateAward{"5000"}},
        {R"({"title": 7, "content": ["x"], "msg": "1,000"})", ImportantNotice{.title = "7"}, UpdateAward{"1,000"}},
        {R"({})", ImportantNotice{}, UpdateAward{}},
        {R"({"msg": null, "title": null})", ImportantNotice{}, UpdateAward{}},
        {"1", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {R"("{\"msg\": 5}")", std::nullopt, std::nullopt},
        {"[5000]", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& [value, notice, award] : cases) {
        EXPECT_EQ(readImportantNotice(json(value)), notice) << value;
        EXPECT_EQ(readUpdateAward(json(value)), award) << value;
    }

    // U+0E01 takes three bytes in UTF-8 and one unit in a QString. The bounds below therefore
    // count characters: a title cut at 200 bytes would hold only 66 of them.
    const QString huge(100'000, u'\u0e01');
    const auto notice = readImportantNotice(json(qPrintable(fill(R"({"title": "%s", "content": "%s"})", huge, huge))));
    EXPECT_EQ(notice->title.size(), 200);
    EXPECT_EQ(notice->content.size(), 2000);
    EXPECT_EQ(readUpdateAward(json(qPrintable(fill(R"({"msg": "%s"})", huge))))->msg.size(), 32);
}

TEST(PlayerRecords, TheSignInsTextsAreCutToTheirBoundsAndTheHeadFallsBackToItsId)
{
    const QString huge(1 << 20, u'\u0e01');
    UserInfo user;
    // No headimgurl comes with this reply, so the head icon takes the fid, already cut to its 1024
    // characters.
    applyLoginData(*Json::parse(fill(R"({"uid": 7, "nick": "%s", "fid": "%s", "regtime": "%s", "urlWebpay": "%s",
                                         "iconWebpay": "%s", "token": "t0k"})",
                                     huge, huge, huge, huge, huge)
                                    .toUtf8()),
                   user);
    EXPECT_EQ(user.nick, huge.left(64));
    EXPECT_EQ(user.fid.size(), 1024);
    EXPECT_EQ(user.headIcon, user.fid);
    EXPECT_EQ(user.regtime.size(), 32);
    EXPECT_EQ(user.urlWebPay.size(), 1024);
    EXPECT_EQ(user.webPayIcon.size(), 1024);
    EXPECT_EQ(user.token, "t0k");

    // With both given, the address wins over the fid and is cut to the same bound.
    applyLoginData(*Json::parse(fill(R"({"fid": "7", "headimgurl": "%s"})", huge).toUtf8()), user);
    EXPECT_EQ(user.headIcon, huge.left(1024));
}

TEST(PlayerRecords, TheTextConfigurationKeepsOnlyTemplatesThatAreTexts)
{
    // Variant 1 has one horn for all levels. In variant 2 the levels count: 100 is kept, 200 has a
    // number for its horn, 300 is no object, and the horn standing beside the levels is dropped.
    // Variants 3 to 5 have nothing usable, yet stay as empty entries.
    EXPECT_EQ(readBroadcastTextConfig(json(R"({"currency": "THB", "winhorn": {
                  "1": {"horn": "{nick} won"},
                  "2": {"100": {"horn": "at 100"}, "200": {"horn": 5}, "300": "loose", "horn": "ignored"},
                  "3": {"horn": ["x"]}, "4": "junk", "5": []}})")),
              (BroadcastTextConfig{.currency = "THB",
                                   .winhorn = {{"1", {.horn = "{nick} won"}},
                                               {"2", {.levels = {{"100", "at 100"}}}},
                                               {"3", {}},
                                               {"4", {}},
                                               {"5", {}}}}));
    // A wrong type costs just its own field: a winhorn that is a text or a list leaves the map
    // empty, and a currency that is an object leaves the label empty. The long label is cut to 16
    // characters, "a currency label". Nothing is returned only where the whole value is no object.
    const struct {
        const char* data;
        std::optional<BroadcastTextConfig> config;
    } cases[] = {
        {R"({"currency": 12, "winhorn": "none"})", BroadcastTextConfig{.currency = "12"}},
        {R"({"currency": {"label": "THB"}, "winhorn": [{"horn": "x"}]})", BroadcastTextConfig{}},
        {R"({"currency": "a currency label that goes on and on"})",
         BroadcastTextConfig{.currency = "a currency label"}},
        {"[]", std::nullopt},
        {R"("winhorn")", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [data, config] : cases)
        EXPECT_EQ(readBroadcastTextConfig(json(data)), config) << data;

    // The cut to 500 goes by length alone, so a template can end inside a placeholder or, as here,
    // hold nothing but open braces.
    const auto long_ =
        readBroadcastTextConfig(json(qPrintable(fill(R"({"winhorn": {"1": {"horn": "%s"}}})", QString(5000, '{')))));
    EXPECT_EQ(long_->winhorn.at("1").horn->size(), 500);
}

TEST(PlayerRecords, ATemplateIsFoundByVariantAndLevelOnly)
{
    const BroadcastTextConfig config = *readBroadcastTextConfig(json(R"({"winhorn": {
        "1": {"horn": "every level"}, "2": {"100": {"horn": "at 100"}}, "3": {"100": {"horn": 1}}}})"));
    // The variant may be written as 1 or "1", and so may the level. A variant with a single horn
    // ignores the level. One with levels needs an exact match: variant 2 at level 200 does not
    // fall back to the sentence for 100, and without a level it finds none.
    const struct {
        const char* ext;
        std::optional<QString> sentence;
    } cases[] = {
        {R"({"sgid": 1, "level": 500})", "every level"},
        {R"({"sgid": "1"})", "every level"},
        {R"({"sgid": 2, "level": "100"})", "at 100"},
        {R"({"sgid": 2, "level": 200})", std::nullopt},
        {R"({"sgid": 2})", std::nullopt},
        {R"({"sgid": 3, "level": 100})", std::nullopt},
        {R"({"sgid": 9})", std::nullopt},
        {R"({"sgid": {"1": 1}})", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& [ext, sentence] : cases)
        EXPECT_EQ(getSentence(config, json(ext)), sentence) << ext;
}

TEST(PlayerRecords, AnInvitationNeedsATableTheWireCanCarry)
{
    // The table id alone decides whether there is an invitation: it must be a whole number from 0
    // to 2147483647, the largest signed 32-bit value. 4294967338 is 2^32 + 42 and would lead to
    // table 42 if it were narrowed unchecked. A bad uid or nick falls back to its default and the
    // invitation stands.
    const struct {
        const char* ext;
        std::optional<TableInvitation> invitation;
    } cases[] = {
        {R"({"uid": 1001, "nick": "Ann", "tid": 42})", TableInvitation{1001, "Ann", 42}},
        {R"({"uid": "1001", "tid": "42"})", TableInvitation{.uid = 1001, .tid = 42}},
        {R"({"tid": 0, "nick": ["Ann"]})", TableInvitation{}},
        {R"({"uid": -3, "tid": 1})", TableInvitation{.tid = 1}},
        {R"({"uid": "../x", "tid": 2147483647})", TableInvitation{.tid = 2147483647}},
        {R"({"uid": 1001, "tid": 2147483648})", std::nullopt},
        {R"({"uid": 1001, "tid": 4294967338})", std::nullopt},
        {R"({"uid": 1001, "tid": -1})", std::nullopt},
        {R"({"uid": 1001, "tid": 4.5})", std::nullopt},
        {R"({"uid": 1001, "tid": "table"})", std::nullopt},
        {R"({"uid": 1001})", std::nullopt},
        {R"([42])", std::nullopt},
    };
    for (const auto& [ext, invitation] : cases)
        EXPECT_EQ(readInvitation(json(ext)), invitation) << ext;

    const auto named = readInvitation(json(qPrintable(fill(R"({"tid": 1, "nick": "%s"})", QString(1000, u'\u0e01')))));
    EXPECT_EQ(named->nick.size(), 64);
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

TEST(HallRecords, AServiceStopKeepsItsTextsByLanguageEachCut)
{
    const std::string longText = R"({"English": ")" + std::string(400, 'x') + R"("})";
    // Builds {"l0": "t", ..., "l19": "t"}, twenty languages, of which eight are kept; none of them
    // is English.
    const std::string many = [] {
        std::string all = "{";
        for (int language = 0; language < 20; ++language)
            all += (language ? "," : "") + QString("\"l%1\": \"t\"").arg(language).toStdString();
        return all + "}";
    }();
    struct Case {
        // The notice is the raw text as decode() takes it, so it need not be JSON at all; kept is
        // the number of languages left after decoding.
        std::string notice;
        QString english;
        size_t kept;
    };
    // Values that are not texts are dropped with their language. Plain words, a list and an empty
    // notice decode to a stop without texts, and asking such a stop for English gives an empty
    // string.
    const Case cases[] = {
        {R"({"Thailand": "ปิดปรับปรุง", "English": "Closed for repairs"})", "Closed for repairs", 2},
        {R"({"English": 5, "Thailand": ["a"], "Indonesia": null})", "", 0},
        {longText, QString(300, u'x'), 1},
        {many, "", 8},
        {R"(["English", "Closed"])", "", 0},
        {"Closed for repairs", "", 0},
        {"", "", 0},
    };
    for (const auto& [notice, english, kept] : cases) {
        const ServiceStop stop = ServiceStop::decode(notice);
        EXPECT_EQ(stop.in(Language::English), english) << notice;
        EXPECT_EQ(stop.texts.size(), kept) << notice;
    }
}

} // namespace
} // namespace quorvel
