/*
 * Checks the cipher against a fixed ciphertext, by round trips, and with a wrong key or shortened
 * input.
 */
#include "base/Xxtea.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

TEST(Xxtea, MatchesAKnownCiphertext)
{
    EXPECT_EQ(xxteaEncrypt("Hello World! 你好，中国！", "1234567890").toBase64(),
              "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
}

TEST(Xxtea, GivesBackEveryLengthAndRefusesAnotherKeyOrACutText)
{
    for (int length = 0; length < 10; ++length) {
        // Zero bytes at the end must survive, so the length cannot be found by stripping padding.
        const QByteArray plain(length, '\0');
        EXPECT_EQ(xxteaDecrypt(xxteaEncrypt(plain, "key"), "key"), plain);
    }
    const QByteArray cipher = xxteaEncrypt("the saved state", "key");
    EXPECT_FALSE(xxteaDecrypt(cipher, "other"));
    EXPECT_FALSE(xxteaDecrypt(cipher.chopped(1), "key"));
    // Still whole 32-bit words, unlike the cut by one byte.
    EXPECT_FALSE(xxteaDecrypt(cipher.chopped(4), "key"));
}

} // namespace
} // namespace quorvel
