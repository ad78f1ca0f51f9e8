#include "base/Utf8.h"

#include "support/Testing.h"

namespace quorvel {
namespace {

TEST(Utf8, CutsByCharactersOfAnyWidth)
{
    const QString text = "aก😀中z";
    EXPECT_EQ(utf8Length(text), 5);
    const struct {
        int first, last;
        QString expected;
    } cases[] = {{1, 3, "aก😀"}, {0, 1, "a"}, {3, 99, "😀中z"}, {-3, -2, "😀中"}, {4, 2, ""}, {6, 9, ""}, {1, -9, ""}};
    for (const auto& [first, last, expected] : cases)
        EXPECT_EQ(subUTF8String(text, first, last), expected) << first << ' ' << last;
    EXPECT_EQ(limitNickLength(text, 5), text);
    EXPECT_EQ(limitNickLength(text, 3), "aก😀...");
    EXPECT_EQ(utf8Reverse(text), "z中😀กa");
    EXPECT_EQ(asciiUpper("aéz{"), "AéZ{");
}

TEST(Utf8, BoundsATextOfAnyLengthWithoutCuttingACharacter)
{
    EXPECT_EQ(boundText("aก😀中z", 5), "aก😀中z");
    EXPECT_EQ(boundText("aก😀中z", 3), "aก😀...");
    EXPECT_EQ(boundText("a😀😀", 2), "a😀...");
    const QString huge(1 << 20, u'x');
    EXPECT_EQ(boundText(huge), QString(longestShownText, u'x') + "...");
}

// "\u202E" turns the rest of its paragraph around; a name isolated keeps it to itself.
TEST(Utf8, IsolatesOnlyTextsThatHoldDirectionControls)
{
    const QString override = QString(QChar(0x202E)) + "kcab";
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    EXPECT_EQ(isolated("plain ไทย 😀"), "plain ไทย 😀");
    EXPECT_EQ(isolated(override), fsi + override + pdi);
    // An end of an isolate inside would end this one early, and a start inside would outlast it.
    EXPECT_EQ(isolated(pdi + override + QChar(0x2067)), fsi + override + pdi);
    EXPECT_EQ(limitNickLength(override + "wards", 5), fsi + override + pdi + "...");
    EXPECT_TRUE(hasBidiControls(QString("a") + QChar(0x200F)));
    EXPECT_FALSE(hasBidiControls("مرحبا"));
}

TEST(Utf8, DropsBytesThatCannotStartACharacter)
{
    EXPECT_EQ(decodeUtf8("\x80g\xE0\xB8\x81\xFFh\xC0"), "gกh");
}

} // namespace
} // namespace quorvel
