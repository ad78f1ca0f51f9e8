// What the sign-in takes from the start-up reply, read as a hostile server may write it.
#include "routes/StartUp.h"
#include "support/Hostile.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

// Decodes two parts of the start-up reply: the address of the hall server and the news of an
// update. An address is taken whole or not at all, because a connection is made from it, while the
// update news comes down to a yes or no that exists for any input.
TEST(StartUpRecords, TheHallIsAHostAndAPortOrNone)
{
    // Ports 1 and 65535 are the ends of the accepted range; 0 and 65536 lie just outside. A port
    // may be written as text, "8001", but 80.5 is not rounded. When the first entry is bad, a good
    // second one is not used in its place. A host must be text: the number 1234 is not converted.
    const struct {
        const char* data;
        std::optional<HallServer> hall;
    } cases[] = {
        {R"({"svr": {"hall": [["hall.example.org", 9000], ["other", 1]]}})", HallServer{"hall.example.org", 9000}},
        {R"({"svr": {"hall": [["10.0.0.2", "8001"]]}})", HallServer{"10.0.0.2", 8001}},
        {R"({"svr": {"hall": [["::1", 65535]]}})", HallServer{"::1", 65535}},
        {R"({"svr": {"hall": [["a", 1]]}})", HallServer{"a", 1}},
        // Only the first entry counts.
        {R"({"svr": {"hall": [["", 9000], ["b", 9000]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a", 0]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a", 65536]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a", -80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a", 80.5]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a", "eighty"]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a"]]}})", std::nullopt},
        // What is no host never reaches the connection.
        {R"({"svr": {"hall": [["evil host", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a/b?c", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["user@a", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["-a.b", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a..b", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["a\nb", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [[1234, 80]]}})", std::nullopt},
        {R"({"svr": {"hall": [["@", 80]]}})", std::nullopt},
        {R"({"svr": {"hall": "a:80"}})", std::nullopt},
        {R"({"svr": {}})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [data, hall] : cases)
        EXPECT_EQ(HallServer::decode(withHugeTexts(data)), hall) << data;
}

TEST(StartUpRecords, ANewVersionIsOfferedByAnyVersionButNoneZeroOrFalse)
{
    // The text "0" counts as no version, just like the number 0, although it is a non-empty
    // string. A missing key, null and even an array in place of the object give false, so here
    // nothing is refused.
    const struct {
        const char* upd;
        bool newVersion;
    } cases[] = {
        {R"({"newVer": "1.5.6"})", true},
        {R"({"newVer": 2})", true},
        {R"({"newVer": true})", true},
        {R"({"newVer": "0"})", false},
        {R"({"newVer": 0})", false},
        {R"({"newVer": false})", false},
        {R"({"newVer": null})", false},
        {R"({})", false},
        {R"([])", false},
    };
    for (const auto& [upd, newVersion] : cases)
        EXPECT_EQ(UpdateNews::decode(*Json::parse(upd)), UpdateNews{newVersion}) << upd;
}

} // namespace
} // namespace quorvel
