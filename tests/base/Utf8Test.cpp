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

TEST(Utf8, DropsBytesThatCannotStartACharacter)
{
    EXPECT_EQ(decodeUtf8("\x80g\xE0\xB8\x81\xFFh\xC0"), "gกh");
}

} // namespace
} // namespace quorvel
